#pragma once
// What the user types or pastes into the field: a box's length counts the
// characters of its number only, and an edit whose number does not fit is
// refused whole, with a warning, never cut.

#include <string>

#include "core/int64.h"

struct MainWindow;
struct TextField;

// The characters of a text that count against a box's length: those that
// make its number, as the filter keeps them (digits, the point, signs and
// an exponent's "e"). Commas, blanks, "$", "%" and other letters do not
// count: "1,000,000" counts 7, "$500,000.00" 9.
Int64 numberLength(const std::string& text);

// Whether the field may take `edited` in place of its text: its number fits
// the field's limit (or, for a number with an exponent, the length of the
// text the program wrote last where that is longer: a value the program
// wrote in exponent form can be edited in place), or the edit does not
// lengthen the number (deleting and replacing are always allowed).
bool fieldEditFits(const TextField& field, const std::string& edited);

// The warning of a refused edit: "This box takes at most 8 digits."
std::string fieldLengthWarning(const TextField& field);

// The field given back after its text was refused, by a box's reading or by
// a calculator's check: shown, with the keys, and its whole text selected,
// so that the next key replaces what was refused rather than adding to it.
void giveBackRefusedField(MainWindow& w);

// The field's text refused with `warning`, as a commit of a text that is no
// number the box takes: gCheck names the field's box (or 0 for a field that
// stands alone), the warning line says why, the window is repainted and the
// field is given back with its text (giveBackRefusedField). The warning goes
// once a later edit is taken.
void refuseFieldText(MainWindow& w, const std::string& warning);

// An edit too long, refused with fieldLengthWarning as refuseFieldText
// refuses a text, except that the field's text is not selected: the edit
// was undone where it was typed, and the text it leaves is the one the box
// had taken, so typing goes on from the caret.
void refuseFieldEdit(MainWindow& w);

// An edit that fits, taken: the field holds it, and the warning of the
// field's text refused before goes (a computation's warning stays until the next press).
void acceptFieldEdit(MainWindow& w, const std::string& edited);

// The user's edit of the field, typed or pasted: taken when it fits,
// otherwise refused as above. Returns whether it was taken.
bool editField(MainWindow& w, const std::string& edited);
