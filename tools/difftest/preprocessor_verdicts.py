"""What became of one macro source: velcor's preprocessing (the sanitizer build's, run alone
by tool_host) against `gcc -std=c90 -pedantic -E`, compared token by token where both accept
the source. Spacing does not count, nor do line markers, the preprocessor's own pragmas
("#pragma MCPP ...", which velcor's takes and gcc passes on) or comments (the marks of traced
macro calls, which the compiler reads as blanks); every token does, the spelling of each
string too. Assembly text has no reference: grenlow's run of it counts only by how it
ended.

The classes, in the order they are looked for: a sanitizer's report, no end within the CPU
time, a crash, an INTERNAL message, then a refusal by one of the two alone (a class to look
at: C90 leaves some forms undefined, and the two may differ there), and the tokens. Each
finding is grouped by what tells it from others: the sanitizer's summary, the first message,
or the kind of the first token that differs."""

from __future__ import annotations

import re

import verdicts
from c_tokens import preprocessing_tokens
from steps import StepResult

SAME = "same"
TOKEN_DIFFERENCE = "token-difference"
SANITIZER = "sanitizer-report"
INTERNAL = "internal-message"
CRASH = "crash"
NO_END = "no-end"
REFUSED_BY_ONE = "refused-by-one-only"

CLASSES = {
    SAME: "the same tokens as gcc -E, or refused by both; assembly text (no reference): "
          "preprocessed, or refused with a message (grouped by the first)",
    TOKEN_DIFFERENCE: "both took the source, the tokens differ (grouped by the first)",
    SANITIZER: "AddressSanitizer, LeakSanitizer or UBSan reported (grouped by summary)",
    INTERNAL: "an INTERNAL message",
    CRASH: "tool_host died of a signal, ended with another exit code or gave no result",
    NO_END: "did not end within its CPU time, or the preprocessor's own",
    REFUSED_BY_ONE: "refused by velcor or by gcc alone (grouped by the message)",
}

BOTH_REFUSED = "both refused"
ASSEMBLY_TAKEN = "assembly text preprocessed"
ASSEMBLY_REFUSED = "assembly text refused by the preprocessor: "
# The preprocessor's own message for a run that used up its CPU time.
PREPROCESSOR_TIME_LIMIT = re.compile(r"The preprocessor did not end within the \d+ seconds? of "
                                     r"CPU time")
BY_RELEASE_BUILD = "by the release build"
# velcor's preprocessor warns when a replacement list ends in the name of a function-like
# macro whose arguments come from the text after the call. Where such a name is the macro
# being replaced, or one of those around it, C leaves open whether it is replaced again
# (`f(2)(9)` with `#define f(a) a*g` and `#define g(a) f(a)`): a difference there is marked.
SUBSEQUENT_TEXT = "involved subsequent text"
SUBSEQUENT_TEXT_GROUP = "after a replacement that took the text after it: "
# gcc takes a backslash with blanks after it at a line's end for a splice, with a warning; C90
# splices only a backslash right before the line's end, so velcor keeps the backslash as a
# token of its own (which the compiler refuses). A difference there is marked.
GCC_BLANK_SPLICE = "backslash and newline separated by space"
GCC_BLANK_SPLICE_GROUP = "after a backslash and a blank that gcc alone splices: "
# C90 leaves undefined what a line that would be a directive does among a macro's arguments;
# velcor warns of it. A difference in such a source is marked.
DIRECTIVE_IN_ARGUMENTS = "swallowed directive-like line"
DIRECTIVE_IN_ARGUMENTS_GROUP = "after a directive-like line among a macro's arguments: "
# A byte outside C90's source characters (`$`, `@`, a backquote, a carriage return inside a
# line, another control character, one past ASCII) is the implementation's to read: gcc takes
# `$` into names and a lone carriage return for a line's end, velcor neither. A difference in a
# source that holds one is marked.
UNDEFINED_BYTE = re.compile(r"[^\t\n\v\f\r -#%-?A-_a-~]|\r(?!\n)")
UNDEFINED_BYTE_GROUP = "in a source with a byte C90 does not define: "

# tool_host's lines: "<kind> <tool>:<number> <file>(<line>): <text>" and "result <n>".
HOST_MESSAGE = re.compile(r"^([1-4]) (\w*):(-?\d+) (.*?)\((-?\d+)\): (.*)$", re.MULTILINE)
HOST_RESULT = re.compile(r"^result (-?\d+)$", re.MULTILINE)
KIND_NAMES = {"1": "WARNING", "2": "ERROR", "3": "FATAL", "4": "INTERNAL"}
# The tool's results that leave a usable .i: no message, or warnings only.
ACCEPTED_RESULTS = (0, 1)

# gcc's: "input.c:3:5: error: ..." or "h1.h:2: fatal error: ...".
GCC_ERROR = re.compile(r"^[^:\n]*:(?:\d+:)*\s*((?:fatal )?error: .*)$", re.MULTILINE)

# "#line 12 "input.c"" (velcor) and "# 12 "input.c" 2" (gcc), alone on their line.
LINE_MARKER = re.compile(r"^[ \t]*#[ \t]*(?:line[ \t]+)?\d+(?:[ \t].*)?$", re.MULTILINE)

# The preprocessor's own pragmas: velcor's takes them, gcc passes them on, "#" first on the
# line (both write a blank in front of a "#" of the text that begins a line).
OWN_PRAGMA = re.compile(r"^#[ \t]*pragma[ \t]+MCPP\b.*$", re.MULTILINE)
# A comment, or a literal passed whole (a "/*" inside it begins no comment).
COMMENT_OR_LITERAL = re.compile(r"""/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'""",
                                re.DOTALL)

# The names the generator makes (o3, f12, c2, g40, id1, h0, s17), one group however numbered.
GENERATED_NAME = re.compile(r"\b(o|f|c|g|id|h|s)\d+\b")


# The text of a macro call that a message quotes: a group names the call's macro only.
QUOTED_CALL = re.compile(r'(in macro call) "(\w+).*"')
# grenlow's: "ERROR(P:0):input.asm(3):text".
DRIVER_MESSAGE = re.compile(r"^(?:WARNING|ERROR|FATAL|INTERNAL)\((\w*):-?\d+\):.*$", re.MULTILINE)
# grenlow's exit codes: every step done, or a step failed.
DRIVER_ENDS = (0, 2)


def velcor_messages(stdout: str) -> list[str]:
    """tool_host's message lines in velcor's own form, "ERROR(P:0):input.c(3): text"."""
    return [f"{KIND_NAMES[kind]}({tool}:{number}):{place}({line}): {text}"
            for kind, tool, number, place, line, text in HOST_MESSAGE.findall(stdout)]


def velcor_result(stdout: str) -> int | None:
    found = HOST_RESULT.search(stdout)
    return int(found.group(1)) if found else None


def generic_names(text: str) -> str:
    return GENERATED_NAME.sub(lambda m: m.group(1) + "N", text)


def gcc_first_error(stderr: str) -> str:
    found = GCC_ERROR.search(stderr)
    return generic_names(found.group(1).strip()) if found else "(no message)"


def without_line_markers(text: str) -> str:
    return LINE_MARKER.sub("", text)


def without_comments(text: str) -> str:
    """The text with each comment a blank, as the compiler reads it."""
    return COMMENT_OR_LITERAL.sub(lambda m: " " if m.group(0).startswith("/*") else m.group(0),
                                  text)


def compared_tokens(text: str) -> list[str]:
    return preprocessing_tokens(without_comments(OWN_PRAGMA.sub("", without_line_markers(text))))


def is_name(token: str) -> bool:
    return token[0].isalpha() or token[0] == "_"


def gcc_writes_joined(before: str, after: str) -> bool:
    """Whether gcc -E writes two tokens from different places side by side where they read as
    other tokens: a name and a number after it (`f3` `1e+5` as `f31e+5`), a name or a number
    and a wide literal after it (`int` `L"w"` as `intL"w"`)."""
    wide_literal = after[:2] in ('L"', "L'")
    return (is_name(before) and after[0].isdigit()) or \
        ((is_name(before) or before[0].isdigit()) and wide_literal)


def first_difference(ours: list[str], theirs: list[str]) -> tuple[int, int] | None:
    """Where the tokens first differ, as the index in each list; None when they are the same.
    Two of velcor's tokens that gcc's text would show joined count as the tokens that text
    reads as."""
    mine = other = 0
    while mine < len(ours) and other < len(theirs):
        if ours[mine] == theirs[other]:
            mine, other = mine + 1, other + 1
            continue
        if mine + 1 < len(ours) and gcc_writes_joined(ours[mine], ours[mine + 1]):
            as_gcc_reads = preprocessing_tokens(ours[mine] + ours[mine + 1])
            if theirs[other:other + len(as_gcc_reads)] == as_gcc_reads:
                mine, other = mine + 2, other + len(as_gcc_reads)
                continue
        return mine, other
    return None if (mine, other) == (len(ours), len(theirs)) else (mine, other)


def token_kind(token: str | None) -> str:
    """How a token shows in a group: punctuators as they are, the others by their kind."""
    if token is None:
        return "(end)"
    if token.lstrip("L")[:1] == '"':
        return "string"
    if token.lstrip("L")[:1] == "'":
        return "character"
    if is_name(token):
        return "name"
    if token[0].isdigit() or (token[0] == "." and len(token) > 1):
        return "number"
    return repr(token)


def difference_group(ours: list[str], theirs: list[str], at: tuple[int, int]) -> str:
    """The first difference (at `at`) in words: two tokens joined into one (or one split), or
    the kinds of the two tokens that stand at the place."""
    mine_at, other_at = at
    mine = ours[mine_at] if mine_at < len(ours) else None
    other = theirs[other_at] if other_at < len(theirs) else None
    if mine and other and other_at + 1 < len(theirs) and mine == other + theirs[other_at + 1]:
        return f"joined: {mine!r} for {other!r} {theirs[other_at + 1]!r}"
    if mine and other and mine_at + 1 < len(ours) and other == mine + ours[mine_at + 1]:
        return f"split: {mine!r} {ours[mine_at + 1]!r} for {other!r}"
    if token_kind(mine) == token_kind(other) == "string":
        return "another string"
    return f"{token_kind(mine)} for {token_kind(other)}"


def difference_context(ours: list[str], theirs: list[str], width: int = 12) -> str:
    """The tokens around the first difference, velcor's over gcc's, for a finding's folder."""
    mine_at, other_at = first_difference(ours, theirs) or (len(ours), len(theirs))
    return (f"first difference at token {mine_at} of {len(ours)} (velcor) and {other_at} of "
            f"{len(theirs)} (gcc)\n"
            f"velcor: {' '.join(ours[max(0, mine_at - width):mine_at + width])}\n"
            f"gcc:    {' '.join(theirs[max(0, other_at - width):other_at + width])}\n")


def marked_group(group: str, messages: list[str], theirs: StepResult, source: str) -> str:
    """A token difference's group, marked with what in the source C90 leaves open."""
    if any(SUBSEQUENT_TEXT in line for line in messages):
        group = SUBSEQUENT_TEXT_GROUP + group
    if any(DIRECTIVE_IN_ARGUMENTS in line for line in messages):
        group = DIRECTIVE_IN_ARGUMENTS_GROUP + group
    if GCC_BLANK_SPLICE in theirs.stderr:
        group = GCC_BLANK_SPLICE_GROUP + group
    if UNDEFINED_BYTE.search(source):
        group = UNDEFINED_BYTE_GROUP + group
    return group


def met_time_limit(step: StepResult) -> bool:
    """Whether the step did not end within its CPU time or the preprocessor stopped itself at
    its own."""
    return step.out_of_cpu or step.timed_out or bool(PREPROCESSOR_TIME_LIMIT.search(step.stdout))


def unended_verdict(ours: StepResult) -> verdicts.Verdict | None:
    """A sanitizer's report or no end within the CPU time, whatever else the step did."""
    summary = verdicts.sanitizer_summary(ours.output)
    if summary:
        return verdicts.Verdict(SANITIZER, summary)
    if ours.out_of_cpu or ours.timed_out:
        return verdicts.Verdict(NO_END, ours.describe_failure())
    return None


def message_verdict(ours: StepResult, messages: list[str]) -> verdicts.Verdict | None:
    """An INTERNAL message, or the preprocessor's own stop at its CPU time; None when the
    messages tell of neither."""
    internal = [line for line in messages if line.startswith("INTERNAL(")]
    if internal:
        return verdicts.Verdict(INTERNAL, generic_names(verdicts.first_message(internal[0])))
    limit = PREPROCESSOR_TIME_LIMIT.search(ours.stdout)
    if limit:
        return verdicts.Verdict(NO_END, limit.group(0))
    return None


def judge_assembly(ours: StepResult) -> verdicts.Verdict:
    """The verdict on assembly text from grenlow's step: how it ended, and the preprocessor's
    first error when it refused the source."""
    unended = unended_verdict(ours)
    if unended:
        return unended
    if ours.exit_code not in DRIVER_ENDS:
        return verdicts.Verdict(CRASH, ours.describe_failure())
    messages = [m.group(0) for m in DRIVER_MESSAGE.finditer(ours.stdout)]
    found = message_verdict(ours, messages)
    if found:
        return found
    refusals = [m for m in messages if m.startswith(("ERROR(P:", "FATAL(P:"))]
    if not refusals:
        return verdicts.Verdict(SAME, ASSEMBLY_TAKEN)
    first = QUOTED_CALL.sub(r'\1 "\2(...)"', verdicts.first_message(refusals[0]))
    return verdicts.Verdict(SAME, ASSEMBLY_REFUSED + generic_names(first))


def judge(ours: StepResult, preprocessed: str | None, theirs: StepResult,
          source: str = "") -> verdicts.Verdict:
    """The verdict on one source from tool_host's step, the .i file it left (None when there
    is none) and gcc's step; `source` is the text of the source and its headers."""
    unended = unended_verdict(ours)
    if unended:
        return unended
    result = velcor_result(ours.stdout)
    if ours.exit_code != 0 or result is None:
        return verdicts.Verdict(CRASH, ours.describe_failure() if ours.exit_code
                                else "tool_host gave no result")
    messages = velcor_messages(ours.stdout)
    found = message_verdict(ours, messages)
    if found:
        return found
    velcor_took = result in ACCEPTED_RESULTS and preprocessed is not None
    gcc_took = theirs.exit_code == 0 and not theirs.out_of_cpu
    if not velcor_took and not gcc_took:
        return verdicts.Verdict(SAME, BOTH_REFUSED)
    if not velcor_took:
        first = verdicts.first_message("\n".join(messages)) or f"(result {result})"
        return verdicts.Verdict(REFUSED_BY_ONE, "velcor only: " + generic_names(first))
    if not gcc_took:
        reason = theirs.describe_failure() if theirs.exit_code is None or theirs.exit_code < 0 \
            or theirs.out_of_cpu else gcc_first_error(theirs.stderr)
        return verdicts.Verdict(REFUSED_BY_ONE, "gcc only: " + reason)
    mine, other = compared_tokens(preprocessed), compared_tokens(theirs.stdout)
    at = first_difference(mine, other)
    if at is None:
        return verdicts.Verdict(SAME)
    group = marked_group(difference_group(mine, other, at), messages, theirs, source)
    return verdicts.Verdict(TOKEN_DIFFERENCE, group)


def by_release_build(verdict: verdicts.Verdict) -> verdicts.Verdict:
    """A verdict on the release build's text: the sanitizer build did not end within its CPU
    time where the release build did, so the source tells of the sanitizers' cost, not of a
    loop. Its group says so."""
    group = f"{BY_RELEASE_BUILD}: {verdict.group}" if verdict.group else BY_RELEASE_BUILD
    return verdicts.Verdict(verdict.kind, group)
