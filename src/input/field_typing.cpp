#include "input/field_typing.h"

#include <algorithm>

#include "input/number_parse.h"
#include "window/host.h"
#include "window/main_window.h"

Int64 numberLength(const std::string& text) { return static_cast<Int64>(textCheck(text).size()); }

Int64 fieldRoom(const TextField& field, const std::string& edited) {
  if (!holdsExponent(edited)) return field.limitText;
  return std::max(field.limitText, field.programLength);
}

bool fieldEditFits(const TextField& field, const std::string& edited) {
  const Int64 length = numberLength(edited);
  return length <= fieldRoom(field, edited) || length <= numberLength(field.text);
}

std::string fieldLengthWarning(const TextField& field) {
  return "This box takes at most " + std::to_string(field.limitText) + " digits.";
}

void refuseFieldEdit(MainWindow& w) {
  w.gCheck = w.gBoxShow == 1 ? w.gBoxNumber : 0;
  w.gWarning = fieldLengthWarning(w.controls.editBox);
  w.host->refresh();
}

void acceptFieldEdit(MainWindow& w, const std::string& edited) {
  w.controls.editBox.userEdit(edited);
  // The warning of a refused edit has done its work once an edit is taken.
  if (w.gCheck >= 0 && w.gWarning == fieldLengthWarning(w.controls.editBox)) {
    w.gCheck = -1;
    w.gWarning.clear();
    w.host->refresh();
  }
}

bool editField(MainWindow& w, const std::string& edited) {
  if (!fieldEditFits(w.controls.editBox, edited)) {
    refuseFieldEdit(w);
    return false;
  }
  acceptFieldEdit(w, edited);
  return true;
}
