/*
 * Holds the two texts the command line tool prints about itself, and hands them out as views. Both
 * are constants built into the program, so asking for one allocates nothing and cannot fail, and
 * the view stays valid as long as the program runs. The short text answers a wrong command line
 * and sends the reader to the long one. The texts are written by hand and not derived from the
 * option parser or the commands, so a change of behaviour there has to be carried over here.
 */
#include "cli/usage_text.h"

namespace glossator::cli {

namespace {

// The adjacent literals are joined by the compiler into one string, with nothing put between them:
// each line needs its own \n, and a missing one would run two lines together. The last line has
// one too, so a caller prints the text as it is. The later forms are indented by seven blanks, the
// length of "usage: ", which puts the program name in the same column on each line. The forms of
// the four commands stand again at the top of the help below, and a change to one has to be made
// in both.
constexpr std::string_view kShortUsage =
    "usage: glossator-cli stats  [OPTIONS] [--json] REFERENCE CUSTOM\n"
    "       glossator-cli list   [OPTIONS] [--status STATUS] REFERENCE CUSTOM\n"
    "       glossator-cli update [OPTIONS] [--output FILE] [--quiet] REFERENCE CUSTOM\n"
    "       glossator-cli check  [OPTIONS] [--json] REFERENCE CUSTOM\n"
    "Run 'glossator-cli --help' for the options.\n";

// Laid out by hand with blanks, not tabs, so the columns look the same on every terminal; a
// continuation line starts under the description it continues. Quotes inside the text are escaped,
// as in the JSON samples, so the source lines look longer than the printed ones: judge the width
// by the output. The status words, output names and exit codes are what scripts rely on, and they
// must agree with what the commands print and return. The length is found at compile time by
// looking for the terminating zero, so a \0 within the text would cut it off there.
constexpr std::string_view kHelp =
    "usage: glossator-cli stats  [OPTIONS] [--json] REFERENCE CUSTOM\n"
    "       glossator-cli list   [OPTIONS] [--status STATUS] REFERENCE CUSTOM\n"
    "       glossator-cli update [OPTIONS] [--output FILE] [--quiet] REFERENCE CUSTOM\n"
    "       glossator-cli check  [OPTIONS] [--json] REFERENCE CUSTOM\n"
    "       glossator-cli --help | --version\n"
    "\n"
    "Matches a translation (CUSTOM) against the language file it translates\n"
    "(REFERENCE) message by message through their keys, as the Glossator editor\n"
    "does when both files are opened. Each message of the reference gets a status:\n"
    "  new       CUSTOM lacks the message; the reference text is used\n"
    "  done      the translation differs from the reference text\n"
    "  todo      the translation equals the reference text\n"
    "  modified  edited in the editor (never the case here)\n"
    "Messages of CUSTOM whose key REFERENCE lacks are deleted. A CUSTOM that does\n"
    "not exist starts a new translation: every message new, with the reference text.\n"
    "Translations that are not new are checked against their reference text\n"
    "(placeholders, constants, line-breaks, accelerator, whitespace,\n"
    "end-punctuation, empty) and CUSTOM as a whole (lang-options, charset).\n"
    "Findings accepted in the editor, kept in CUSTOM.glossator.json, are silent.\n"
    "\n"
    "Commands:\n"
    "  stats   Print the counts, one 'name: value' line each: total, deleted,\n"
    "          inserted, new, done, todo, modified, then the header fields\n"
    "          language, language-name and charset (empty when none), the\n"
    "          encoding update writes, and warnings (messages with findings, plus\n"
    "          one for findings on the file). With --previous, then changed\n"
    "          (source changes not reviewed) and previous-only (keys that only\n"
    "          the previous reference has).\n"
    "          --json        print one JSON object instead:\n"
    "                        {\"total\":N,\"deleted\":N,\"inserted\":N,\"new\":N,\"done\":N,\n"
    "                         \"todo\":N,\"modified\":N,\"language\":\"..\",\n"
    "                         \"languageName\":\"..\",\"charset\":\"..\",\"encoding\":\"..\",\n"
    "                         \"warnings\":N} (with --previous also \"changed\":N,\n"
    "                         \"previousOnly\":N)\n"
    "  list    Print one JSON object per message (JSON Lines), in the editor's\n"
    "          order (by key): {\"key\":\"..\",\"status\":\"..\",\"reference\":\"..\",\n"
    "          \"translation\":\"..\"}. Numeric keys are right-aligned with blanks.\n"
    "          A key that stands in several sections of REFERENCE is one message\n"
    "          per section, with \"section\":\"..\" after its key. A source change\n"
    "          not reviewed adds \"changed\":true,\"previous\":\"..\" (the text of the\n"
    "          previous reference).\n"
    "          --status STATUS\n"
    "                        only these messages: all (the default), new, done,\n"
    "                        todo, modified, warnings (with findings), changed\n"
    "                        (source changes not reviewed), or previous-only: the\n"
    "                        keys only the previous reference has, each as\n"
    "                        {\"key\":\"..\",\"previous\":\"..\"}\n"
    "  update  Write the merged translation as the editor's Save does: the lines\n"
    "          of REFERENCE with every message value replaced by its translation.\n"
    "          The file is replaced only once it is completely written. Then print\n"
    "          the stats lines. The review file is left as it is.\n"
    "          --output FILE write to FILE instead of CUSTOM\n"
    "          --quiet       print nothing\n"
    "  check   Print the findings that are not accepted, one 'KEY: CHECK: sentence'\n"
    "          line each: those on the file first, as '(file)', then each\n"
    "          message's in the editor's order; with --previous also each source\n"
    "          change not reviewed, as check source-changed.\n"
    "          --json        print JSON Lines instead: {\"key\":\"..\",\"check\":\"..\",\n"
    "                        \"severity\":\"error|warning\",\"message\":\"..\"}\n"
    "                        (\"key\":\"\" for the file)\n"
    "\n"
    "Options of every command:\n"
    "  --kind lng|isl|any      the kind of both files: lng (Opera language files,\n"
    "                          numeric keys, quoted values, a header), isl (Inno\n"
    "                          Setup, keys begin with a letter) or any. The default\n"
    "                          comes from REFERENCE's extension: .lng, .isl, else any;\n"
    "                          a .lng that does not look like an Opera language file\n"
    "                          is read as any, with a notice on standard error.\n"
    "  --keys numeric|alpha    for --kind any: whether message keys begin with a digit\n"
    "                          or with a letter (default alpha)\n"
    "  --check-dup             lng: skip a repeated key of CUSTOM without counting it\n"
    "                          as deleted (the editor's \"Check dup\")\n"
    "  --charset VALUE         the charset the merge starts with (default empty); a\n"
    "                          \"Charset=\" line of CUSTOM replaces it. A value that\n"
    "                          begins with \"utf\" reads and writes lng messages in\n"
    "                          UTF-8, any other in Windows-1252.\n"
    "  --previous FILE         the previous version of REFERENCE, the one CUSTOM was\n"
    "                          translated from: a message whose reference text\n"
    "                          changed since is a source change until reviewed in\n"
    "                          the editor\n"
    "  -h, --help              print this help and exit\n"
    "  --version               print the version and exit\n"
    "An option may also take its value after '=', as in --kind=lng; '--' ends\n"
    "the options.\n"
    "\n"
    "Exit status:\n"
    "  0  success; for check, nothing to report\n"
    "  1  a file cannot be read or written (the reason on standard error); a\n"
    "     failed update leaves the old file as it was\n"
    "  2  the command line is wrong (a short usage on standard error)\n"
    "  3  check reported something\n";

}  // namespace

// Returned by value, but only as a pointer and a length; the characters stay in the constant. The
// text is ready to be written to a stream whole. Code that needs a C string should not rely on a
// view in general being terminated, even though this one covers a whole literal.
std::string_view ShortUsage()
{
    return kShortUsage;
}

// The same terms hold as for ShortUsage: nothing is copied, the caller owns nothing and must not
// free it, and the text ends in a line break. It opens with the command forms, so the short text
// need not be printed before it.
std::string_view HelpText()
{
    return kHelp;
}

}  // namespace glossator::cli
