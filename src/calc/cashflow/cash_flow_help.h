#pragma once
// What the help texts of the two dated-flow grids share.

// How the grids take the size of a flow, after "a positive number".
inline constexpr const char* kFlowSizes = "for money that you receive, a negative number for money that you pay.";
