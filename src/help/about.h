#pragma once

class DrawContext;
struct MainWindow;

// The About command: covers the current calculator (recording its controls)
// or, from the About screen itself, drops the way back. Nothing while Help
// shows.
void aboutCommand(MainWindow& w);
void paintAbout(const MainWindow& w, DrawContext& g);
