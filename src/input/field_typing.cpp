#include "input/field_typing.h"

#include <algorithm>

#include "input/number_parse.h"
#include "window/host.h"
#include "window/main_window.h"

Int64 numberLength(const std::string& text) { return static_cast<Int64>(textCheck(text).size()); }

bool fieldEditFits(const TextField& field, const std::string& edited) {
  const std::string number = textCheck(edited);
  const bool exponent = number.find('e') != std::string::npos;
  const Int64 room = exponent ? std::max(field.limitText, field.programLength) : field.limitText;
  const Int64 length = static_cast<Int64>(number.size());
  return length <= room || length <= numberLength(field.text);
}

std::string fieldLengthWarning(const TextField& field) { return boxLengthWarning(field.limitText); }

namespace {

// The warning of the field's text or edit refused, on the warning line, its
// box named in gCheck; the field stays shown and focused.
void warnAtField(MainWindow& w, const std::string& warning) {
  w.gCheck = w.gBoxShow == 1 ? w.gBoxNumber : 0;
  w.gWarning = warning;
  w.fieldWarning = warning;
  w.controls.editBox.visible = true;
  w.controls.editBoxFocused = true;
  w.host->refresh();
}

}  // namespace

void giveBackRefusedField(MainWindow& w) {
  w.controls.editBox.visible = true;
  w.controls.editBoxFocused = true;
  ++w.controls.editBox.selectAllCount;
}

void refuseFieldText(MainWindow& w, const std::string& warning) {
  warnAtField(w, warning);
  giveBackRefusedField(w);
}

void refuseFieldEdit(MainWindow& w) { warnAtField(w, fieldLengthWarning(w.controls.editBox)); }

void acceptFieldEdit(MainWindow& w, const std::string& edited) {
  w.controls.editBox.userEdit(edited);
  // The warning of a refused text has done its work once an edit is taken.
  if (w.gCheck >= 0 && !w.fieldWarning.empty() && w.gWarning == w.fieldWarning) {
    w.gCheck = -1;
    w.gWarning.clear();
    w.host->refresh();
  }
  w.fieldWarning.clear();
}

bool editField(MainWindow& w, const std::string& edited) {
  if (!fieldEditFits(w.controls.editBox, edited)) {
    refuseFieldEdit(w);
    return false;
  }
  acceptFieldEdit(w, edited);
  return true;
}
