#!/usr/bin/env python3
"""Report on and fit the articles shown in the reading panes.

An article is Windows-1252 text with CR LF line ends. Its form is fixed by
content/article-forms.tsv: size in characters (CR LF counts two), lines
(separating lines included), paragraphs, longest line and characters outside
ASCII.

Articles are written as prose files (UTF-8, one paragraph per line, each
paragraph starting with its one or two blanks; the lines between paragraphs
are kept exactly as written: empty, or holding blanks). The fitter wraps
every paragraph at word boundaries so that the article gets exactly the
lines of its form and exactly its longest line, and says how many
characters the wording is short or over when it cannot: prose is fitted by
rewording, never by padding.

  article.py form FILE...            report the form of finished articles
  article.py check                   compare every article with its form
  article.py fit PROSE OUT [--form KEY | --chars N --lines N --paragraphs N
                 [--longest N] [--non-ascii N]] [--verbatim]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FORMS = os.path.join(ROOT, "content", "article-forms.tsv")
# Without a longest line in the form, lines are kept within this many
# characters, which the reading pane shows unwrapped.
DEFAULT_LONGEST = 92


def load_forms():
    forms = {}
    with open(FORMS, encoding="ascii") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            key, chars, lines, paras, longest, nonascii = line.rstrip("\n").split("\t")
            val = lambda s: None if s == "-" else int(s)
            forms[key] = dict(chars=val(chars), lines=val(lines), paragraphs=val(paras),
                              longest=val(longest), non_ascii=val(nonascii))
    return forms


def measure(data):
    """The form of an article given as bytes."""
    text = data.decode("cp1252")
    ends_crlf = data.endswith(b"\r\n")
    body = text[:-2] if ends_crlf else text
    lines = body.split("\r\n")
    stray = any("\r" in l or "\n" in l for l in lines)
    paragraphs = 0
    previous_blank = True
    for l in lines:
        blank = not l.strip()
        if not blank and previous_blank:
            paragraphs += 1
        previous_blank = blank
    return dict(chars=len(text), lines=len(lines), paragraphs=paragraphs,
                longest=max(len(l) for l in lines), non_ascii=sum(1 for c in text if ord(c) > 127),
                ends_crlf=ends_crlf, stray_breaks=stray)


def differences(got, want):
    out = []
    for k in ("chars", "lines", "paragraphs", "longest", "non_ascii"):
        if want.get(k) is not None and got[k] != want[k]:
            out.append("%s %d, wants %d" % (k, got[k], want[k]))
    if not got["ends_crlf"]:
        out.append("does not end with CR LF")
    if got["stray_breaks"]:
        out.append("holds a lone CR or LF")
    return out


def cmd_form(args):
    for path in args.files:
        with open(path, "rb") as f:
            m = measure(f.read())
        print("%s: %d chars, %d lines, %d paragraphs, longest %d, %d non-ASCII%s" % (
            path, m["chars"], m["lines"], m["paragraphs"], m["longest"], m["non_ascii"],
            "" if m["ends_crlf"] else ", NO FINAL CR LF"))


def cmd_check(args):
    bad = 0
    for key, want in sorted(load_forms().items()):
        path = os.path.join(ROOT, "content", key)
        if not os.path.exists(path):
            print("%s: missing" % key)
            bad += 1
            continue
        with open(path, "rb") as f:
            diff = differences(measure(f.read()), want)
        if diff:
            print("%s: %s" % (key, "; ".join(diff)))
            bad += 1
    print("%d of %d articles off their form" % (bad, len(load_forms())))
    return 1 if bad else 0


# --- fitting -----------------------------------------------------------------

def read_prose(path):
    """Paragraph texts and the separator lines that follow each of them."""
    with open(path, encoding="utf-8") as f:
        raw = f.read().replace("\r\n", "\n").rstrip("\n").split("\n")
    items = []  # ("p", text) or ("s", text)
    for line in raw:
        items.append(("s" if not line.strip() else "p", line))
    return items


def break_points(text):
    """Indexes of blanks at which the paragraph may break: a blank followed by
    a non-blank, outside the paragraph's leading blanks."""
    start = len(text) - len(text.lstrip(" "))
    return [i for i in range(start, len(text) - 1) if text[i] == " " and text[i + 1] != " "]


def fit_paragraph(text, longest):
    """For each line count k, the best wrapping of the paragraph with every
    line at most `longest`: {k: {exact: (cost, lines)}}, where exact tells
    whether one line is exactly `longest` long."""
    points = break_points(text)
    # Line starts: 0 and every break point + 1. Positions are indexes into
    # `cuts`; a line runs from cuts[a] to the blank at points[b-1].
    starts = [0] + [p + 1 for p in points]
    ends = points + [len(text)]
    n = len(starts)
    target = longest
    INF = float("inf")
    # best[i][k][e]: cost of wrapping text[starts[i]:] into k lines; e = has exact line
    from functools import lru_cache
    sys.setrecursionlimit(10000)

    @lru_cache(maxsize=None)
    def best(i, k):
        """dict exact-> (cost, breaks) for text from starts[i] in exactly k lines."""
        res = {}
        if k == 1:
            length = len(text) - starts[i]
            if length <= longest:
                res[length == longest] = (0, ())
            return res
        for j in range(i, n - 1):
            length = ends[j] - starts[i]
            if length > longest:
                break
            rest = best(j + 1, k - 1)
            if not rest:
                continue
            cost = (target - length) ** 2
            for e, (c, br) in rest.items():
                ee = e or length == longest
                total = cost + c
                if ee not in res or total < res[ee][0]:
                    res[ee] = (total, (j,) + br)
        return res

    def lines_of(breaks):
        out, s = [], 0
        for j in breaks:
            out.append(text[starts[s]:ends[j]])
            s = j + 1
        out.append(text[starts[s]:])
        return out

    minimum = 1
    while minimum <= n and not best(0, minimum):
        minimum += 1
    result = {}
    for k in range(minimum, n + 1):
        opts = best(0, k)
        if not opts:
            continue
        result[k] = {e: (c, lines_of(br)) for e, (c, br) in opts.items()}
        if k > minimum + 12:
            break
    return result


def cmd_fit(args):
    if args.form:
        want = load_forms()[args.form]
    else:
        want = dict(chars=args.chars, lines=args.lines, paragraphs=args.paragraphs,
                    longest=args.longest, non_ascii=args.non_ascii)
    items = read_prose(args.prose)
    paras = [t for kind, t in items if kind == "p"]
    seps = [t for kind, t in items if kind == "s"]
    problems = []
    if len(paras) != want["paragraphs"]:
        problems.append("the prose has %d paragraphs, the form %d" % (len(paras), want["paragraphs"]))
    for t in paras:
        lead = len(t) - len(t.lstrip(" "))
        if lead not in (1, 2):
            problems.append("paragraph starting %r begins with %d blanks, not one or two" % (t[:30], lead))
    text_lines = want["lines"] - len(seps)
    sep_chars = sum(len(s) + 2 for s in seps)
    needed = want["chars"] - sep_chars - text_lines - len(paras)
    have = sum(len(t) for t in paras)
    nonascii = sum(1 for t in paras for c in t if ord(c) > 127)
    if want.get("non_ascii") is not None and nonascii != want["non_ascii"]:
        problems.append("the prose has %d characters outside ASCII, the form %d" % (nonascii, want["non_ascii"]))
    try:
        "".join(paras).encode("cp1252")
    except UnicodeEncodeError as e:
        problems.append("a character has no Windows-1252 form: %s" % e)
    if have != needed:
        problems.append("the wording is %d characters %s (paragraphs hold %d, the form needs %d)" % (
            abs(have - needed), "short" if have < needed else "over", have, needed))
    if args.verbatim:
        lines_out = [t for _, t in items]
    else:
        if problems:
            print("\n".join(problems))
            return 1
        lines_out = wrap_all(items, text_lines, want.get("longest"))
        if lines_out is None:
            return 1
    data = ("\r\n".join(lines_out) + "\r\n").encode("cp1252")
    diff = differences(measure(data), want)
    if diff:
        print("\n".join(problems + diff))
        return 1
    with open(args.out, "wb") as f:
        f.write(data)
    m = measure(data)
    print("%s: fitted, %d chars, %d lines, %d paragraphs, longest %d" % (
        args.out, m["chars"], m["lines"], m["paragraphs"], m["longest"]))
    return 0


def wrap_all(items, text_lines, longest):
    exact_needed = longest is not None
    longest = longest or DEFAULT_LONGEST
    paras = [t for kind, t in items if kind == "p"]
    options = [fit_paragraph(t, longest) for t in paras]
    for t, o in zip(paras, options):
        if not o:
            print("paragraph starting %r has a word run longer than %d" % (t[:30], longest))
            return None
    # Knapsack over paragraphs: choose k_i with sum = text_lines, at least one
    # exact line where the form fixes the longest line.
    INF = float("inf")
    state = {(0, False): (0, [])}
    for o in options:
        nxt = {}
        for (total, e), (cost, picks) in state.items():
            for k, by_exact in o.items():
                if total + k > text_lines:
                    continue
                for ex, (c, lines) in by_exact.items():
                    key = (total + k, e or ex)
                    val = cost + c
                    if key not in nxt or val < nxt[key][0]:
                        nxt[key] = (val, picks + [lines])
        state = nxt
    goal = state.get((text_lines, True)) or (None if exact_needed else state.get((text_lines, False)))
    if goal is None:
        lo = sum(min(o) for o in options)
        hi = sum(max(o) for o in options)
        if not (lo <= text_lines <= hi):
            print("the paragraphs wrap into %d to %d lines at most %d wide; the form wants %d: "
                  "move words between paragraphs or reword" % (lo, hi, longest, text_lines))
        else:
            print("no wrapping into %d lines has a line of exactly %d characters: "
                  "change a word or two" % (text_lines, longest))
        return None
    picks = iter(goal[1])
    out = []
    for kind, t in items:
        if kind == "p":
            out.extend(next(picks))
        else:
            out.append(t)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="cmd", required=True)
    f = sub.add_parser("form")
    f.add_argument("files", nargs="+")
    sub.add_parser("check")
    fit = sub.add_parser("fit")
    fit.add_argument("prose")
    fit.add_argument("out")
    fit.add_argument("--form", help="key in content/article-forms.tsv, e.g. pac/Text16.txt")
    for name in ("chars", "lines", "paragraphs", "longest", "non-ascii"):
        fit.add_argument("--" + name, type=int)
    fit.add_argument("--verbatim", action="store_true",
                     help="keep the prose lines as they are (for an article whose lines are set by hand)")
    a = ap.parse_args()
    return {"form": cmd_form, "check": cmd_check, "fit": cmd_fit}[a.cmd](a) or 0


if __name__ == "__main__":
    sys.exit(main())
