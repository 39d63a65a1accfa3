#pragma once
// What numbers an input box takes, as its calculator declares it at set-up:
// the typed-number reading says so when it refuses a text (which end of the
// range it names, what example of a number it gives).

enum class BoxNumbers {
  // None below 0 (an amount, a price, a length): what a box takes unless
  // its calculator declares otherwise.
  NoNegatives,
  // Negative ones too (a rate above -100%, a date in the past, money paid).
  Signed,
  // Whole counts only, none below 0 (payments, years, ages).
  WholeCounts,
};
