#pragma once
// The main button: one press is one step of the current screen sequence.

struct MainWindow;

// About and codes without a calculator: nothing. Help: back to the
// calculator it covers. Any calculator: its own press.
void OkayButton_Action(MainWindow& w);
