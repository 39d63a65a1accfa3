/*
 * Names only four payment frequencies; any other count, such as 52 a year, gets an empty word.
 */
#include "calc/common/period_word.h"

std::string periodWord(Int64 perYear) {
  switch (perYear) {
    case 1:
      return "annual ";
    case 2:
      return "semi-annual ";
    case 4:
      return "quarterly ";
    case 12:
      return "monthly ";
    default:
      return "";
  }
}
