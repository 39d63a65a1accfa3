"""What a box takes, as the program reads a typed text: one number, with a
dollar sign, a percent sign, a leading plus and commas between groups of
three digits allowed around it, that the box's own characters could write
in plain digits (0, or 10^-(limit - 1) to 10^limit - 1 in size, in at most
`limit` characters of digits and point), a minus sign taking one of them (a
negative number 10^-(limit - 2) to 10^(limit - 1) - 1 in size, in at most
limit - 1). The randomized audits draw their
entries through drawn_within, so that every typed text is one its box takes.
"""

import re
from decimal import Decimal, InvalidOperation

_NUMBER = re.compile(r"^[+-]?\$?\s*[+-]?(\d{1,3}(,\d{3})+|\d*)(\.\d*)?([eE][+-]?\d+)?$")


def taken(text, limit):
    """Whether a box of `limit` characters takes the typed text."""
    t = text.replace("\u2212", "-").strip()
    if t.endswith("%"):
        t = t[:-1].rstrip()
    if t == "" and text.strip() == "":
        return True
    if not _NUMBER.match(t) or t.count("-") + t.count("+") > 1 + t.lower().count("e"):
        return False
    body = re.sub(r"[\s$,+]", "", t)
    try:
        value = Decimal(body)
    except InvalidOperation:
        return False
    d = abs(value)
    if d == 0:
        return True
    room = limit - 1 if value < 0 else limit
    if room < 1 or d > Decimal(10) ** room - 1 or d < Decimal(10) ** -(room - 1):
        return False
    plain = format(d.normalize(), "f")
    if plain.startswith("0."):
        plain = plain[1:]
    return len(plain) <= room


def typed_texts(actions):
    """The texts a session types into boxes and the field."""
    return [a[-1] for a in actions if a[0] in "bf"]


def drawn_within(draw, texts_of, limit):
    """draw() again until every text of texts_of(entry) is one a box of
    `limit` characters takes."""
    while True:
        entry = draw()
        if all(taken(t, limit) for t in texts_of(entry)):
            return entry
