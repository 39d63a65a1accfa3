#pragma once
// The least variance x'Cx of weights x held by a support (a set of assets,
// as bits: asset i at bit i - 1), subject to one or two linear constraints
// G x = h: the frontier's budget and target mean, or the safe asset's excess
// mean. On its support the least variance solves
//
//   2 C x + G' m = 0,   G x = h
//
// (m the constraints' multipliers), the weights taken in each asset's unit
// (see AssetData). Every coefficient is made a whole number (the
// covariances times one common factor, each constraint's row times its own)
// and the system is solved exactly once per support and number of
// constraints, for a unit right-hand side of each: the solution at any h is
// their combination, so one solve serves every target mean.
//
// Signs are read from doubles where a proven bound on their error shows
// them, and from the whole numbers where it does not.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "calc/portfolio/asset_data.h"
#include "calc/portfolio/exact_system.h"

inline constexpr int kMaxConstraints = 2;

struct Estimate;

// Rows of numbers modulo a prime (see support_systems.cpp), one per asset.
using Residues = std::array<std::array<std::uint64_t, kMaxOrder>, kMaxAssets>;

// A fraction top / bottom, bottom positive, not reduced.
struct Fraction {
  mpz_class top;
  mpz_class bottom;
};

// top / bottom (bottom positive) as the nearest double, and the standard
// deviation shown for an exact variance (0 for one of 0).
double quotient(const mpz_class& top, const mpz_class& bottom);
double deviationOf(const Fraction& variance);

// A support's solution at one right-hand side: its weights, in the units
// they are solved in, are weight(i) / denominator (0 outside the support),
// the denominator positive.
struct SupportPoint {
  unsigned support = 0;
  int constraints = 0;
  Array1<mpz_class, kMaxAssets> weight;
  mpz_class denominator;
};

class SupportSystems {
 public:
  // The constraints' rows over the assets; the first `count` of them
  // constrain a support's solve, or fewer where the caller says.
  SupportSystems(const AssetData& a, const std::array<ExactValues, kMaxConstraints>& rows, int count);
  ~SupportSystems();

  Int64 assets() const { return n_; }
  // The right-hand side of the calls that follow: 1 for the first row (the
  // budget, or the safe asset's excess mean) and `second` for the second.
  void aim(const Fraction& second);

  // Whether the support's system with its first `constraints` rows is
  // regular, remembered (a regular system may be solved on the way).
  bool regular(unsigned support, int constraints);
  // The most negative weight of a regular support (the lowest asset number
  // among equals), or 0 where none is negative.
  Int64 mostNegative(unsigned support, int constraints);
  // The asset outside a regular support whose reduced gradient is the most
  // negative by the doubles (any negative one where they cannot tell), or 0
  // where none is negative: the one that would lower its variance most.
  Int64 mostLowering(unsigned support, int constraints, unsigned among);
  // Whether a regular support's weights are long-only and no asset outside
  // would lower its variance: every reduced gradient 2 (C x)_j + (G' m)_j
  // is at least 0. With `freeLast` the support left its last row out (every
  // member meets it alike): that row's multiplier is free, and is chosen to
  // make the gradients so where one does.
  bool longOnlyOptimal(unsigned support, int constraints, bool freeLast);
  // For a regular support: the members whose weights are exactly 0 and the
  // assets outside whose reduced gradients are.
  unsigned atZero(unsigned support, int constraints);
  // Whether a portfolio of the same least variance as `best` (the point of
  // a long-only optimal support with every constraint, taken by aimTies) is
  // held long-only within `support`: best + d, for a change d that keeps
  // the variance and the constraints (C d = 0, G d = 0), 0 outside the
  // support and at least 0 on it. Every least-variance portfolio is such a
  // one. Where the support's system (with its own constraints) is regular,
  // this portfolio is its solution, and its weights are long-only and
  // optimal exactly where it is held.
  void aimTies(const SupportPoint& best);
  bool holdsTied(unsigned support);
  // The assets that repeat an earlier one: the same covariances with every
  // asset and the same constraint rows.
  unsigned repeats() const { return repeats_; }

  // A regular support's solution, its variance x'Cx and its weights as doubles.
  SupportPoint point(unsigned support, int constraints);
  Fraction variance(unsigned support, int constraints);
  AssetWeights weights(const SupportPoint& p) const;
  // Weight i of a point, exactly.
  mpq_class weight(const SupportPoint& p, Int64 i) const;

 private:
  struct Solved;
  // A regular support's solve (else none), and the same with the reduced
  // gradients of the assets outside worked out.
  Solved* solved(unsigned support, int constraints);
  const Solved* withGradients(unsigned support, int constraints);
  // Entry i (a member's weight, or an outsider's reduced gradient) of the
  // solution at the aimed h, times |determinant| and h's denominator, with
  // the first or both right-hand sides: exactly, as a double with the bound
  // of its error, and its sign (exactly where the double does not show it).
  mpz_class combination(const Solved& s, Int64 i) const;
  Estimate estimate(const Solved& s, Int64 i) const;
  int sign(const Solved& s, Int64 i) const;
  // The estimate in the asset's own unit (a unit's multiple of the solve's),
  // and top / bottom in asset i's unit, exactly.
  Estimate estimateInUnits(const Solved& s, Int64 i) const;
  mpq_class inUnits(const mpz_class& top, const mpz_class& bottom, Int64 i) const;

  const IntegerKernel& flat(int constraints);
  // Solves a support's system: false where it is singular.
  bool solve(unsigned support, int constraints);

  Int64 n_;

  ExactValues unit_;                       // each asset's unit (see AssetData)
  Array1<double, kMaxAssets> unitApprox_;  // and as a double (see estimateInUnits)
  bool unitless_ = true;                   // every unit 1
  Array2<mpz_class, kMaxAssets, kMaxAssets> doubled_;  // 2 C over doubledUnit_
  Fraction doubledUnit_;
  std::array<Array1<mpz_class, kMaxAssets>, kMaxConstraints> rows_;  // whole numbers
  std::array<mpz_class, kMaxConstraints> rowScale_;
  // The aimed right-hand side with each row's scale: numerators, the common
  // denominator, and each h_r as a double.
  std::array<mpz_class, kMaxConstraints> aimed_;
  mpz_class aimedDenominator_;
  std::array<double, kMaxConstraints> aimedApprox_{};
  // By support and number of constraints: solved once; regular (1) or not
  // (-1), once known.
  std::array<std::unique_ptr<Solved>, 2 << kMaxAssets> solved_;
  std::array<signed char, 2 << kMaxAssets> regular_{};
  // By number of constraints, once needed: the changes of the weights d
  // with C d = 0 that keep the constraints (G d = 0).
  std::array<std::optional<IntegerKernel>, kMaxConstraints> flat_;
  // The space the solves and the kernels work in, kept so that its numbers
  // keep their room.
  IntegerSystem workspace_;
  unsigned repeats_ = 0;
  // Modulo a prime, where a rank of full size there shows the exact one,
  // per asset: the constraints' rows, 2 C, and the kernels' entries (with
  // the turned weights of the portfolio aimTies took).
  Residues rowResidues_{};
  Residues doubledResidues_{};
  std::array<Residues, kMaxConstraints> kernelResidues_{};
  SupportPoint best_;  // the portfolio aimTies took
};

// Whether asset i belongs to the support.
inline bool holds(unsigned support, Int64 i) { return (support >> (i - 1) & 1u) != 0; }
