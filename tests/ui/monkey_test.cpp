// The monkey: thousands of seeded random user actions on a merged translation.
// A model of what the user committed runs beside the window; after every step
// the window has to agree with it: the grids pair row by row and show the rows
// the filter chose, the current row is shown and selected in both grids, and
// every stored text is what was typed or replaced. A failing run is shrunk to
// a short sequence of actions, printed so that it can become a regression test.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/key_compare.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "translation/text_search.h"
#include "ui/Glossator_Main.h"
#include "ui/filter_combo.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/replace_dialog.h"
#include "ui/translation_memo.h"

namespace glossator::ui::testing {
namespace {

// ---------------------------------------------------------------- file pairs

struct TFilePair {
    // Names without a directory. The session writes both texts into its own temporary directory,
    // so a replayed run begins with fresh copies.
    const char* referenceName;
    // Raw bytes and not a QString, because the files of a pair may differ in encoding: the .lng
    // reference is Latin-1, its translation UTF-8.
    std::string reference;
    const char* customName;
    std::string custom;
    // Also serves as the filter number in the scripted answers to the open dialog, where the
    // session casts it to int.
    TFileKind kind;
};

// Numeric keys of one to four digits, a Latin-1 reference and a UTF-8
// translation: Done, To do (3, 7, 30), New (21, 41, 101, 999), a deleted key
// and a duplicate in each file.
TFilePair LngPair()
{
    // Key 1 comes twice in the reference, key 2 twice in the translation, and 777 is in the
    // translation only. Key 55 holds one word in three letter cases, so that match case and
    // replace all give different results on it. The accented letter of key 25 is one byte in the
    // first file and two in the second.
    return {"english.lng",
            "; reference\r\n"
            "Language=\"en\"\r\n"
            "LanguageName=\"English\"\r\n"
            "Charset=\"iso-8859-1\"\r\n"
            "[Options]\r\n"
            "1=\"Open file\"\r\n"
            "2=\"Save file\"\r\n"
            "3=\"Save as\"\r\n"
            "5=\"Close window\"\r\n"
            "7=\"Cut the text\"\r\n"
            "9=\"Copy the text\"\r\n"
            "10=\"Paste text\"\r\n"
            "11=\"Find next\"\r\n"
            "12=\"Replace all\"\r\n"
            "20=\"Match case\"\r\n"
            "21=\"Whole word only\"\r\n"
            "25=\"Caf\xe9 au lait\"\r\n"
            "30=\"Search string not found\"\r\n"
            "31=\"Open\"\r\n"
            "40=\"Next row\"\r\n"
            "41=\"Previous row\"\r\n"
            "50=\"Cat and dog\"\r\n"
            "55=\"cat CAT Cat\"\r\n"
            "60=\"Done\"\r\n"
            "99=\"The end\"\r\n"
            "100=\"Hundred\"\r\n"
            "101=\"Hundred and one\"\r\n"
            "150=\"Half past\"\r\n"
            "200=\"Two hundred\"\r\n"
            "999=\"Nine nine nine\"\r\n"
            "1000=\"One thousand\"\r\n"
            "1234=\"Count up\"\r\n"
            "2000=\"Year two thousand\"\r\n"
            "4096=\"Page size\"\r\n"
            "1=\"Open file again\"\r\n",
            "italiano.lng",
            "Language=\"it\"\r\n"
            "LanguageName=\"Italiano\"\r\n"
            "Charset=\"utf-8\"\r\n"
            "1=\"Apri file\"\r\n"
            "2=\"Salva file\"\r\n"
            "3=\"Save as\"\r\n"
            "5=\"Chiudi finestra\"\r\n"
            "7=\"Cut the text\"\r\n"
            "9=\"Copia il testo\"\r\n"
            "10=\"Incolla\"\r\n"
            "11=\"Trova successivo\"\r\n"
            "12=\"Sostituisci tutto\"\r\n"
            "20=\"Maiuscole\"\r\n"
            "25=\"Caff\xc3\xa8 latte\"\r\n"
            "30=\"Search string not found\"\r\n"
            "31=\"Apri\"\r\n"
            "40=\"Riga seguente\"\r\n"
            "50=\"Gatto e cane\"\r\n"
            "55=\"gatto GATTO Gatto\"\r\n"
            "60=\"Fatto\"\r\n"
            "99=\"La fine\"\r\n"
            "100=\"Cento\"\r\n"
            "150=\"Citt\xc3\xa0\"\r\n"
            "200=\"Duecento\"\r\n"
            "1000=\"Mille\"\r\n"
            "1234=\"Conta\"\r\n"
            "2000=\"Duemila\"\r\n"
            "4096=\"Pagina\"\r\n"
            "777=\"Extra\"\r\n"
            "2=\"Salva di nuovo\"\r\n",
            fkLng};
}

// Alphabetic keys, two of them written in another letter case in the
// translation, a deleted key and a duplicate.
TFilePair IslPair()
{
    // buttonback and ALPHA differ from the reference's keys in letter case only, so a merge that
    // compared keys exactly would lose them. Obsolete has no partner in the reference, and
    // ButtonCancel comes twice. The accented letters are single bytes, not UTF-8.
    return {"english.isl",
            "; Inno Setup messages\r\n"
            "[LangOptions]\r\n"
            "LanguageName=English\r\n"
            "LanguageID=$0409\r\n"
            "[Messages]\r\n"
            "SetupAppTitle=Setup\r\n"
            "SetupWindowTitle=Setup - %1\r\n"
            "ButtonBack=< &Back\r\n"
            "ButtonNext=&Next >\r\n"
            "ButtonInstall=&Install\r\n"
            "ButtonCancel=Cancel\r\n"
            "ButtonYes=&Yes\r\n"
            "ButtonNo=&No\r\n"
            "ButtonFinish=&Finish\r\n"
            "ButtonBrowse=B&rowse...\r\n"
            "WizardLicense=License Agreement\r\n"
            "WizardPassword=Password\r\n"
            "WizardReady=Ready to Install\r\n"
            "ReadyLabel1=Setup is now ready to begin installing\r\n"
            "ErrorTitle=Error\r\n"
            "ExitSetupTitle=Exit Setup\r\n"
            "ExitSetupMessage=Setup is not complete. If you exit now, the program will not be installed.\r\n"
            "AboutSetupMenuItem=&About Setup...\r\n"
            "beta=Beta value\r\n"
            "Alpha=Alpha value\r\n"
            "gamma=Gamma value\r\n",
            "italiano.isl",
            "[LangOptions]\r\n"
            "LanguageName=Italiano\r\n"
            "LanguageID=$0410\r\n"
            "[Messages]\r\n"
            "SetupAppTitle=Installazione\r\n"
            "SetupWindowTitle=Installazione - %1\r\n"
            "buttonback=< &Indietro\r\n"
            "ButtonNext=&Avanti >\r\n"
            "ButtonInstall=&Install\r\n"
            "ButtonCancel=Annulla\r\n"
            "ButtonYes=&S\xec\r\n"
            "ButtonNo=&No\r\n"
            "WizardLicense=Contratto di licenza\r\n"
            "WizardReady=Pronto per l'installazione\r\n"
            "ErrorTitle=Errore\r\n"
            "ExitSetupTitle=Uscita\r\n"
            "ExitSetupMessage=L'installazione non \xe8 completa.\r\n"
            "ALPHA=Valore alfa\r\n"
            "beta=Beta value\r\n"
            "Obsolete=Gone\r\n"
            "ButtonCancel=Ancora\r\n",
            fkIsl};
}

// ---------------------------------------------------------------- actions

enum class TAct {
    // A new kind needs a factory that builds it, a case in Describe() and in Perform(), and an
    // entry in RandomAction(); without the last one it is never drawn.
    ClickRow, Scroll, GridKey, MemoKey, ClickMemo, Type, HeaderType, HeaderKey, Filter,
    Next, Prev, ToggleFind, Find, Replace, ReplaceAll, Save, ReopenCustom, Resize, PasteText, ToggleCheckDup
};

// Describe() prints these names in place of true and false, so a printed call shows which grid it
// means and still passes a bool.
constexpr bool kReferenceGrid = false;
constexpr bool kCustomGrid = true;
// The values index the name table in Describe(), and RandomAction() draws them as pick(3), so they
// have to stay 0, 1 and 2 in that order.
enum THeaderField { kLanguageCode, kLanguageName, kCharset };

// One record for all kinds; a kind reads its own fields and leaves the others at their defaults.
// It is a plain value and refers to nothing in a window, so a sequence can be copied, cut and
// replayed in a new session.
struct TAction {
    TAct act = TAct::Next;
    int number = 0;      // row, top row, key, header field, filter index, x or width
    // For HeaderKey this is the key, since number already holds the field.
    int second = 0;      // y or height
    bool customGrid = false;
    bool yes = false;    // the answer to the save question
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;        // typed (a backspace as "\b") or searched
    QString with;        // the replacement
    bool matchCase = false;
    bool wholeWord = false;
};

TAction Make(TAct act, int number = 0, bool customGrid = false)
{
    TAction a;
    a.act = act;
    a.number = number;
    a.customGrid = customGrid;
    return a;
}

// Named as they print, so that a printed sequence compiles as it stands.
TAction ClickRow(bool customGrid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    TAction a = Make(TAct::ClickRow, row, customGrid);
    a.modifiers = modifiers;
    return a;
}
TAction Scroll(bool customGrid, int top) { return Make(TAct::Scroll, top, customGrid); }
TAction GridKey(bool customGrid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    TAction a = Make(TAct::GridKey, key, customGrid);
    a.modifiers = modifiers;
    return a;
}
TAction MemoKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    TAction a = Make(TAct::MemoKey, key);
    a.modifiers = modifiers;
    return a;
}
TAction ClickMemo(int x, int y)
{
    TAction a = Make(TAct::ClickMemo, x);
    a.second = y;
    return a;
}
// Ctrl+V with this text on the clipboard, as copied from elsewhere.
TAction PasteText(const QString& text)
{
    TAction a = Make(TAct::PasteText);
    a.text = text;
    return a;
}
TAction ToggleCheckDup() { return Make(TAct::ToggleCheckDup); }
TAction Type(const QString& text)
{
    TAction a = Make(TAct::Type);
    a.text = text;
    return a;
}
TAction HeaderType(int field, const QString& text)
{
    TAction a = Make(TAct::HeaderType, field);
    a.text = text;
    return a;
}
TAction HeaderKey(int field, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    TAction a = Make(TAct::HeaderKey, field);
    a.second = key;
    a.modifiers = modifiers;
    return a;
}
TAction Filter(int index) { return Make(TAct::Filter, index); }
TAction Next() { return Make(TAct::Next); }
TAction Prev() { return Make(TAct::Prev); }
TAction ToggleFind() { return Make(TAct::ToggleFind); }
// Builds the three search actions. Find() passes an empty replacement, which has no say in where a
// find stops.
TAction Search(TAct act, const QString& text, const QString& with, bool matchCase, bool wholeWord)
{
    TAction a = Make(act);
    a.text = text;
    a.with = with;
    a.matchCase = matchCase;
    a.wholeWord = wholeWord;
    return a;
}
// The random actions go through Search() directly. The three named forms serve sequences pasted in
// from a failure, so one of them may have no caller at times, which would otherwise bring a
// warning.
[[maybe_unused]] TAction Find(const QString& text, bool matchCase, bool wholeWord)
{
    return Search(TAct::Find, text, {}, matchCase, wholeWord);
}
[[maybe_unused]] TAction Replace(const QString& text, const QString& with, bool matchCase, bool wholeWord)
{
    return Search(TAct::Replace, text, with, matchCase, wholeWord);
}
[[maybe_unused]] TAction ReplaceAll(const QString& text, const QString& with, bool matchCase, bool wholeWord)
{
    return Search(TAct::ReplaceAll, text, with, matchCase, wholeWord);
}
TAction Save(bool yes)
{
    TAction a = Make(TAct::Save);
    a.yes = yes;
    return a;
}
// Opens the same custom file again, answering the save question when asked.
TAction ReopenCustom(bool yes)
{
    TAction a = Make(TAct::ReopenCustom);
    a.yes = yes;
    return a;
}
TAction Resize(int width, int height)
{
    TAction a = Make(TAct::Resize, width);
    a.second = height;
    return a;
}

// Writes the text as a C++ string literal in UTF-8. The typed backspace, line breaks, quotes and
// backslashes are escaped; other bytes go out as they are. An a followed by a backspace prints as
// "a\b", which gives the same two characters when compiled again.
std::string Quoted(const QString& text)
{
    std::string quoted = "\"";
    for (char c : text.toStdString()) {
        if (c == '\b')
            quoted += "\\b";
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '"' || c == '\\')
            quoted += std::string("\\") + c;
        else
            quoted += c;
    }
    return quoted + "\"";
}

// A key outside the table prints as its number. That compiles as well, since the factories take
// the key as an int.
std::string KeyName(int key)
{
    static const std::map<int, const char*> names = {
        {Qt::Key_Up, "Qt::Key_Up"},         {Qt::Key_Down, "Qt::Key_Down"},
        {Qt::Key_Left, "Qt::Key_Left"},     {Qt::Key_Right, "Qt::Key_Right"},
        {Qt::Key_Home, "Qt::Key_Home"},     {Qt::Key_End, "Qt::Key_End"},
        {Qt::Key_PageUp, "Qt::Key_PageUp"}, {Qt::Key_PageDown, "Qt::Key_PageDown"},
        {Qt::Key_Return, "Qt::Key_Return"}, {Qt::Key_Escape, "Qt::Key_Escape"},
        {Qt::Key_Backspace, "Qt::Key_Backspace"}, {Qt::Key_Delete, "Qt::Key_Delete"},
        {Qt::Key_A, "Qt::Key_A"},           {Qt::Key_V, "Qt::Key_V"},
        {Qt::Key_X, "Qt::Key_X"},           {Qt::Key_Z, "Qt::Key_Z"},
    };
    const auto found = names.find(key);
    return found != names.end() ? found->second : std::to_string(key);
}

// Knows Shift and Ctrl, the two modifiers the actions use. Without either the result is empty, and
// the callers then leave the argument out, so the factory's default applies.
std::string ModifierNames(Qt::KeyboardModifiers modifiers)
{
    std::string names;
    const auto add = [&](Qt::KeyboardModifier modifier, const char* name) {
        if (modifiers & modifier)
            names += (names.empty() ? "" : " | ") + std::string(name);
    };
    add(Qt::ShiftModifier, "Qt::ShiftModifier");
    add(Qt::ControlModifier, "Qt::ControlModifier");
    return names;
}

// Gives the factory call that would build the action again, such as GridKey(kReferenceGrid,
// Qt::Key_End). Names and argument order have to follow the factories above, or a printed sequence
// no longer compiles.
std::string Describe(const TAction& a)
{
    const auto grid = [&] { return std::string(a.customGrid ? "kCustomGrid, " : "kReferenceGrid, "); };
    const auto keyAndModifiers = [&] {
        const std::string modifiers = ModifierNames(a.modifiers);
        return KeyName(a.number) + (modifiers.empty() ? "" : ", " + modifiers);
    };
    const auto flags = [&] {
        return std::string(a.matchCase ? "true, " : "false, ") + (a.wholeWord ? "true" : "false");
    };
    static const char* fields[] = {"kLanguageCode", "kLanguageName", "kCharset"};
    // There is no default label, so a compiler can warn when a kind has no case here.
    switch (a.act) {
    case TAct::ClickRow: {
        const std::string modifiers = ModifierNames(a.modifiers);
        return "ClickRow(" + grid() + std::to_string(a.number) + (modifiers.empty() ? "" : ", " + modifiers) + ")";
    }
    case TAct::ClickMemo: return "ClickMemo(" + std::to_string(a.number) + ", " + std::to_string(a.second) + ")";
    case TAct::Resize: return "Resize(" + std::to_string(a.number) + ", " + std::to_string(a.second) + ")";
    case TAct::ReopenCustom: return std::string("ReopenCustom(") + (a.yes ? "true" : "false") + ")";
    case TAct::PasteText: return "PasteText(" + Quoted(a.text) + ")";
    case TAct::ToggleCheckDup: return "ToggleCheckDup()";
    case TAct::Scroll: return "Scroll(" + grid() + std::to_string(a.number) + ")";
    case TAct::GridKey: return "GridKey(" + grid() + keyAndModifiers() + ")";
    case TAct::MemoKey: return "MemoKey(" + keyAndModifiers() + ")";
    case TAct::Type: return "Type(" + Quoted(a.text) + ")";
    case TAct::HeaderType: return "HeaderType(" + std::string(fields[a.number]) + ", " + Quoted(a.text) + ")";
    // Puts its key together by hand, because keyAndModifiers() takes the key from number, which is
    // the field here.
    case TAct::HeaderKey: {
        const std::string modifiers = ModifierNames(a.modifiers);
        return "HeaderKey(" + std::string(fields[a.number]) + ", " + KeyName(a.second) +
               (modifiers.empty() ? "" : ", " + modifiers) + ")";
    }
    case TAct::Filter: return "Filter(" + std::to_string(a.number) + ")";
    case TAct::Next: return "Next()";
    case TAct::Prev: return "Prev()";
    case TAct::ToggleFind: return "ToggleFind()";
    case TAct::Find: return "Find(" + Quoted(a.text) + ", " + flags() + ")";
    case TAct::Replace: return "Replace(" + Quoted(a.text) + ", " + Quoted(a.with) + ", " + flags() + ")";
    case TAct::ReplaceAll: return "ReplaceAll(" + Quoted(a.text) + ", " + Quoted(a.with) + ", " + flags() + ")";
    case TAct::Save: return std::string("Save(") + (a.yes ? "true" : "false") + ")";
    }
    return "?";
}

// One call to a line, with a comma behind it, ready to stand between the braces of an entry in
// ShrunkSequencesHold.
std::string Describe(const std::vector<TAction>& actions)
{
    std::string text;
    for (const TAction& a : actions)
        text += "    " + Describe(a) + ",\n";
    return text;
}

// ---------------------------------------------------------------- model tester complaints

QStringList& ModelTesterComplaints()
{
    // A message handler is a plain function and gets no session passed to it, so the complaints
    // gather in one list for the whole process. The session's constructor empties it.
    static QStringList complaints;
    return complaints;
}

// The handler in force before the session: messages that are not collected are passed on to it,
// and the destructor puts it back. There is one variable, so two sessions must not overlap. The
// second would store the collector itself here, and passing a message on would then call the
// collector without end.
QtMessageHandler previousMessageHandler = nullptr;

void CollectModelTesterComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // In Warning mode the model tester reports through the logging category qt.modeltest. The
    // category can be null, which strcmp() cannot take, so it is checked first.
    if (type != QtDebugMsg && context.category && std::strcmp(context.category, "qt.modeltest") == 0) {
        ModelTesterComplaints() << message;
        return;
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

// ---------------------------------------------------------------- the session

struct TExpected {
    std::string text;
    TMsgStatus status = msNone;
};

// One window on a fresh copy of a file pair, and the model of what it must show.
class TMonkeySession {
public:
    // The handler goes in before the window and the model tester exist, so that a complaint from
    // their first moments is caught too. The reference is opened before the custom file, and the
    // model is read from the tables once both are merged.
    explicit TMonkeySession(const TFilePair& files) : files_(files)
    {
        ModelTesterComplaints().clear();
        previousMessageHandler = qInstallMessageHandler(CollectModelTesterComplaints);
        window_ = std::make_unique<TFRM_Glossator>(dialogs_);
        // The tester watches the grid model from here to the end of the session. Warning makes it
        // log; Fatal would abort the process and leave no sequence to shrink.
        modelTester_ = std::make_unique<QAbstractItemModelTester>(
            window_->GridModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
        window_->show();
        // A constructor returns nothing, so what goes wrong is kept in opened_, and the callers
        // ask for it before the first action.
        if (!QTest::qWaitForWindowExposed(window_.get()))
            opened_ = "the window was not exposed";
        referencePath_ = dir_.Write(files.referenceName, files.reference);
        customPath_ = dir_.Write(files.customName, files.custom);
        const int filter = static_cast<int>(files.kind);
        // The answer is queued before the click, because the dialog asks for it while the click is
        // being handled.
        dialogs_.AnswerOpen(QString::fromStdString(referencePath_), filter);
        QTest::mouseClick(window_->BTN_SfogliaFileOriginale, Qt::LeftButton);
        dialogs_.AnswerOpen(QString::fromStdString(customPath_), filter);
        QTest::mouseClick(window_->BTN_SfogliaFileUtente, Qt::LeftButton);
        TakeModelFromTables();
        // An earlier complaint is kept: it is nearer to the cause than what Check() would find
        // after it.
        if (opened_.empty())
            opened_ = Check();
    }

    // The tester goes before the window whose model it watches. The message handler is put back
    // last, so that messages sent while the window closes still find the collector.
    ~TMonkeySession()
    {
        window_->DLG_Replace->close();
        modelTester_.reset();
        window_.reset();
        qInstallMessageHandler(previousMessageHandler);
    }

    // A copy would put the message handler back a second time when it ends.
    TMonkeySession(const TMonkeySession&) = delete;
    TMonkeySession& operator=(const TMonkeySession&) = delete;

    // What was wrong right after opening, or nothing.
    const std::string& Opened() const { return opened_; }

    // Performs the action on the window and on the model; returns the first
    // broken invariant afterwards, or nothing.
    std::string Perform(const TAction& a);

    TAction RandomAction(std::mt19937& random);

private:
    // The model as the tables stand after a merge; the merge itself is tested elsewhere.
    void TakeModelFromTables();
    void RememberWritten();
    std::string Check();
    std::string CheckWrittenFile();

    // At least 1: a grid with no message to show keeps one empty row. With shown_ empty, Rows() is
    // 1, LastRow() is 0 and RowText(0) is an empty text, so the rest of the model needs no special
    // case for it.
    int Rows() const { return std::max<int>(1, static_cast<int>(shown_.size())); }
    int LastRow() const { return Rows() - 1; }
    std::string RowText(int row) const
    {
        return row >= 0 && row < static_cast<int>(shown_.size()) ? expected_.at(shown_[row]).text : std::string();
    }
    // The texts are filed under the custom table's keys, position by position, so this counts on
    // the two tables being paired.
    std::string RowReferenceText(int row) const
    {
        return row >= 0 && row < static_cast<int>(shown_.size()) ? referenceTexts_.at(shown_[row]) : std::string();
    }
    std::vector<std::string> Filtered() const;

    // The model's steps, as the user sees them.
    void ModelCommit();
    // Whatever a save would keep from being lost: stored edits not yet
    // written, a memo edit that leaving the row would store, a header field
    // that differs from what was last loaded or saved.
    bool ModelUnsaved() const;
    void ModelTakeHeaders();
    void ModelSetMemo(const QString& text);
    void ModelLoad(int row);
    void ModelSelect(int row);
    void ModelTypeKey(const std::function<void()>& press);
    void ModelFind(const TAction& a);
    void ModelReplace(const TAction& a);

    TMessageGridView* Grid(bool customGrid) const
    {
        return customGrid ? window_->SGR_FileUtente : window_->SGR_FileOriginale;
    }
    QLineEdit* Header(int field) const
    {
        return field == kLanguageCode ? window_->EDT_LanguageCode
               : field == kLanguageName ? window_->EDT_LanguageName
                                        : window_->EDT_Charset;
    }
    void ShowFindDialog();
    void SetSearch(const TAction& a);

    QString RandomWord(std::mt19937& random) const;
    QString RandomSearchText(std::mt19937& random) const;
    int RandomVisibleRow(std::mt19937& random, TMessageGridView* grid) const;

    TFilePair files_;
    glossator::testing::TempDir dir_;
    // Declared before window_, which is built on it. Members are destroyed in reverse order, so
    // the dialogs outlast the window.
    TScriptedDialogs dialogs_;
    std::unique_ptr<TFRM_Glossator> window_;
    std::unique_ptr<QAbstractItemModelTester> modelTester_;
    std::string referencePath_;
    std::string customPath_;
    std::string opened_;

    // The model.
    std::vector<std::string> keys_;                       // the custom table's keys, in table order
    std::map<std::string, TExpected> expected_;           // by custom key: what the user committed
    std::map<std::string, std::string> referenceTexts_;   // by custom key
    std::vector<std::string> shown_;                      // the keys of the rows on show
    // The index in the filter box. 0 shows every message; another value is compared with the
    // status of a message.
    int filter_ = 0;
    // An index into shown_, not a table position; the two differ as soon as a filter hides a
    // message.
    int currentRow_ = 0;
    QString memoText_;
    bool memoEdited_ = false;  // typed into since the program last set a different text
    // What Escape brings back: the text as the row was loaded, or as a replace left it.
    // ModelCommit() does not touch it, so after Ctrl+Enter Escape still returns to the text from
    // before the edit.
    QString rowSavedText_;
    QString memoStoredText_;  // as loaded or last stored
    bool savePending_ = false;  // stored edits not yet written
    QStringList headerTexts_;   // as last loaded or saved
    bool searchActive_ = false;
    bool findShown_ = false;
    // The warnings expected since the last Check(), which compares them in order with those shown
    // and then empties both lists.
    QStringList warnings_;
    // Set by a confirmed save, so that the file is read back once after that action and not after
    // every step.
    bool checkWrittenFile_ = false;
    // Falls behind expected_ while edits wait for a save. Opening the file again has to give these
    // texts back.
    std::vector<std::string> written_;  // by table position: the texts in the custom file
};

// Runs after the files are first opened and again after each reopening. An empty keys_ tells the
// first time, when the memo, the save state, the headers and written_ have no earlier value and
// are set outright.
void TMonkeySession::TakeModelFromTables()
{
    const TranslationState& state = window_->State();
    const bool first = keys_.empty();
    keys_.clear();
    expected_.clear();
    referenceTexts_.clear();
    for (int i = 0; i < state.LST_MsgUtente().Count(); ++i) {
        // Keys are held in the form RestingKey() gives. Check() and the reopening turn the tables'
        // keys into that form as well before they compare.
        const std::string key = state.RestingKey(state.LST_MsgUtente().Strings(i));
        keys_.push_back(key);
        expected_[key] = {std::string(state.LST_MsgUtente().Objects(i)->Text), state.LST_MsgUtente().Objects(i)->Status};
        if (i < state.LST_MsgOriginale().Count())
            referenceTexts_[key] = std::string(state.LST_MsgOriginale().Objects(i)->Text);
    }
    filter_ = 0;
    shown_ = keys_;
    // On a reopening row 0 is loaded like any other row. The save state and the header texts are
    // left to the caller, which sets them right afterwards.
    if (!first) {
        ModelLoad(0);
        return;
    }
    currentRow_ = 0;
    memoText_ = QString::fromStdString(RowText(0));
    rowSavedText_ = memoText_;
    memoStoredText_ = memoText_;
    // Taken from the window this once, as the merge decides whether there is something to save.
    // From here on the model works it out for itself.
    savePending_ = window_->BTN_Salva->isEnabled();
    ModelTakeHeaders();
    for (const std::string& key : keys_)
        written_.push_back(expected_.at(key).text);
    // With so few messages the random rows, filters and searches would prove little. Setting
    // opened_ stops the run before its first action.
    if (keys_.size() < 20)
        opened_ = "the merge gave only " + std::to_string(keys_.size()) + " messages";
}

// Follows a confirmed save: the file now holds the committed texts, and the header fields as they
// stand are the clean ones. written_ has had one entry per key since the files were opened, so it
// is filled by position.
void TMonkeySession::RememberWritten()
{
    for (std::size_t i = 0; i < keys_.size(); ++i)
        written_[i] = expected_.at(keys_[i]).text;
    savePending_ = false;
    ModelTakeHeaders();
    checkWrittenFile_ = true;
}

// Goes through keys_, so the rows keep the table's order. It is asked only when a filter is
// chosen: a New message edited under the New filter becomes Modified and yet stays on show until
// the next choice.
std::vector<std::string> TMonkeySession::Filtered() const
{
    std::vector<std::string> keys;
    for (const std::string& key : keys_) {
        if (filter_ == 0 || expected_.at(key).status == filter_)
            keys.push_back(key);
    }
    return keys;
}

// Stores the memo in the current message, as Enter or leaving the row does. Without an edit, or on
// the empty row, nothing happens. A letter typed and removed again is an edit too, so the message
// becomes Modified with its old text. memoEdited_ stays set; loading a different text clears it.
void TMonkeySession::ModelCommit()
{
    if (!memoEdited_ || currentRow_ >= static_cast<int>(shown_.size()))
        return;
    TExpected& message = expected_[shown_[currentRow_]];
    // A text is one line of its file: a pasted line break is stored as a blank.
    QString stored = memoText_;
    // The pair goes first. Replacing \r and \n singly from the start would make two blanks of one
    // line break: x\r\ny has to become x y, with a single blank.
    stored.replace(QLatin1String("\r\n"), QLatin1String(" "));
    stored.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The same text again on a message already Modified is no change.
    if (message.text != stored.toStdString() || message.status != msModified)
        savePending_ = true;
    message.text = stored.toStdString();
    message.status = msModified;
    // The memo keeps its line breaks although the table got blanks. Remembering the memo's own
    // text lets a committed paste no longer count as a difference.
    memoStoredText_ = memoText_;
}

bool TMonkeySession::ModelUnsaved() const
{
    // An edit typed back to the stored text loses nothing, so it does not count here, although
    // memoEdited_ is still set.
    const bool memoDiffers =
        memoEdited_ && currentRow_ < static_cast<int>(shown_.size()) && memoText_ != memoStoredText_;
    QStringList headers;
    // The model does not follow typing in the header fields. It reads them as they are and
    // compares them with the last clean values.
    for (int field : {kLanguageCode, kLanguageName, kCharset})
        headers << Header(field)->text();
    return savePending_ || memoDiffers || headers != headerTexts_;
}

void TMonkeySession::ModelTakeHeaders()
{
    // The merge's reading of the header lines is tested elsewhere; the fields
    // as it left them, or as a save wrote them, are the clean values.
    headerTexts_.clear();
    for (int field : {kLanguageCode, kLanguageName, kCharset})
        headerTexts_ << Header(field)->text();
}

void TMonkeySession::ModelSetMemo(const QString& text)
{
    // Only a different text replaces the memo's and drops its edit.
    if (memoText_ != text) {
        memoText_ = text;
        memoEdited_ = false;
    }
}

// Makes a row current without storing anything; a caller that wants the edit kept calls
// ModelCommit() first. If the new row's text equals the memo's, ModelSetMemo() leaves the edit
// mark on: after typing Apri in the row above key 31, whose text is Apri too, the memo still
// counts as edited.
void TMonkeySession::ModelLoad(int row)
{
    currentRow_ = row;
    rowSavedText_ = QString::fromStdString(RowText(row));
    memoStoredText_ = rowSavedText_;
    ModelSetMemo(rowSavedText_);
}

// A step past either end is held at the end, so Next on the last row is no move. No move means no
// commit: the edit stays pending in the memo.
void TMonkeySession::ModelSelect(int row)
{
    row = std::clamp(row, 0, LastRow());
    if (row == currentRow_)
        return;
    ModelCommit();
    ModelLoad(row);
}

// What a key does to the text is read from the memo and not worked out again, since caret,
// selection and undo belong to the text widget. The model adds one rule: a key that changes the
// text marks it as edited, undo included.
void TMonkeySession::ModelTypeKey(const std::function<void()>& press)
{
    const QString before = window_->MEM_Utente->Text();
    press();
    memoText_ = window_->MEM_Utente->Text();
    if (memoText_ != before)
        memoEdited_ = true;
}

void TMonkeySession::ShowFindDialog()
{
    if (window_->DLG_Replace->isVisible())
        return;
    QTest::mouseClick(window_->BTN_Find, Qt::LeftButton);
    findShown_ = true;
    // Opening the dialog begins a new search, so the next find starts at row 0. While it is
    // already open, the early return keeps a running search going.
    searchActive_ = false;
}

// The dialog is opened before its fields are set. The fields are filled directly, as typing in
// them is not what this test is after.
void TMonkeySession::SetSearch(const TAction& a)
{
    ShowFindDialog();
    TReplaceDialog* dialog = window_->DLG_Replace;
    dialog->EDT_FindWhat->setText(a.text);
    dialog->EDT_ReplaceWith->setText(a.with);
    dialog->CKB_MatchCase->setChecked(a.matchCase);
    dialog->CKB_WholeWord->setChecked(a.wholeWord);
}

// Looks through the stored texts of the rows on show. An edit still in the memo is not searched,
// and it is stored only when a match is found; a failed search leaves it pending.
void TMonkeySession::ModelFind(const TAction& a)
{
    const std::u32string search = PrepareSearchText(a.text.toStdString(), a.matchCase);
    // A new search starts at row 0, a running one below the current row, and from the last row it
    // starts over. It does not wrap halfway: with row 10 current and the only match in row 3, this
    // find fails and ends the search, and the next one starts at 0 and stops at row 3.
    const int start = !searchActive_ ? 0 : currentRow_ >= LastRow() ? 0 : currentRow_ + 1;
    for (int row = start; row < Rows(); ++row) {
        if (MatchInText(RowText(row), search, a.matchCase, a.wholeWord) > 0) {
            searchActive_ = true;
            // ModelSelect() would not do here. It ignores the current row, while a match in that
            // very row also stores the edit and loads the row again.
            ModelCommit();
            ModelLoad(row);
            return;
        }
    }
    searchActive_ = false;
    warnings_ << "Search string not found";
}

void TMonkeySession::ModelReplace(const TAction& a)
{
    // The memo's pending edit is stored first; a change to the current row
    // then shows in the memo.
    ModelCommit();
    bool currentChanged = false;
    const std::u32string search = PrepareSearchText(a.text.toStdString(), a.matchCase);
    const auto replaceIn = [&](int row) {
        std::string replaced;
        if (a.act == TAct::Replace) {
            // The first match only.
            const int position = MatchInText(RowText(row), search, a.matchCase, a.wholeWord);
            // 0 means no match. On the empty row RowText() is empty and nothing matches, so shown_
            // is not indexed below.
            if (position <= 0)
                return false;
            replaced = ReplaceInText(RowText(row), position, search.size(), a.with.toStdString());
        } else {
            // Every match, each of the text as it was.
            ReplacedMatches every =
                ReplaceEveryMatch(RowText(row), search, a.matchCase, a.wholeWord, a.with.toStdString());
            if (every.count == 0)
                return false;
            // A replacement that holds the search text is not searched again: with catx for cat,
            // cat cat becomes catx catx and stops there.
            replaced = std::move(every.text);
        }
        TExpected& message = expected_[shown_[row]];
        // Putting the same text back still turns a Done message into Modified, which has to be
        // saved. If the message was Modified already and its text stays the same, nothing has
        // changed and the memo is not loaded again.
        if (replaced != message.text || message.status != msModified) {
            savePending_ = true;
            currentChanged = currentChanged || row == currentRow_;
        }
        message.text = std::move(replaced);
        message.status = msModified;
        return true;
    };
    if (a.act == TAct::Replace) {
        if (!replaceIn(currentRow_))
            warnings_ << "No match found in current row!";
    } else {
        bool any = false;
        // The call stands on the left of ||, so it runs for every row; the other way round, the
        // first hit would end the replacing. The loop uses shown_.size() and not Rows(), because
        // the empty row has no message.
        for (int row = 0; row < static_cast<int>(shown_.size()); ++row)
            any = replaceIn(row) || any;
        if (!any)
            warnings_ << "No match found!";
    }
    // The replaced text also becomes the one Escape returns to, so Escape does not undo a replace.
    if (currentChanged) {
        rowSavedText_ = QString::fromStdString(RowText(currentRow_));
        memoStoredText_ = rowSavedText_;
        ModelSetMemo(rowSavedText_);
    }
}

// Each case acts on the window and lets the model take the same step; what the action itself would
// change, such as whether something is unsaved, is asked beforehand. An action that no longer
// fits, like a row that is not there, is passed over, since shrinking may have removed the action
// that made it possible.
std::string TMonkeySession::Perform(const TAction& a)
{
    TTranslationMemo* memo = window_->MEM_Utente;
    const bool ctrl = a.modifiers & Qt::ControlModifier;
    const bool shift = a.modifiers & Qt::ShiftModifier;
    switch (a.act) {
    case TAct::ClickRow: {
        TMessageGridView* grid = Grid(a.customGrid);
        if (a.number < 0 || a.number >= grid->model()->rowCount())
            break;
        const QModelIndex cell = grid->model()->index(
            a.number, a.customGrid ? TMessageGridModel::TextColumn : TMessageGridModel::KeyColumn);
        grid->scrollTo(cell);  // as the user brings a row into view before clicking it
        // A row can be cut off at the edge of the view. The click goes to the middle of the part
        // that shows, so that it lands inside the viewport.
        const QRect area = grid->visualRect(cell).intersected(grid->viewport()->rect());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, a.modifiers, area.center());
        // The modifiers make no difference to the model: with Ctrl or Shift too, the clicked row
        // becomes the one current row.
        ModelSelect(a.number);
        break;
    }
    case TAct::Scroll:
        // The scroll bar limits the value to its range, so a number kept from a longer list still
        // works. That the other grid follows is seen in Check(), which compares the top rows.
        Grid(a.customGrid)->verticalScrollBar()->setValue(a.number);
        break;
    case TAct::GridKey: {
        TMessageGridView* grid = Grid(a.customGrid);
        const int before = currentRow_;
        QTest::keyClick(grid, static_cast<Qt::Key>(a.number), a.modifiers);
        switch (a.number) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!ctrl)  // with Ctrl the grid scrolls instead
                ModelSelect(currentRow_ + (a.number == Qt::Key_Down ? 1 : -1));
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (ctrl)  // without Ctrl they move along the row
                ModelSelect(a.number == Qt::Key_Home ? 0 : LastRow());
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // A page is as high as the view: take the row the grid went to.
            const int row = grid->currentIndex().row();
            // Only the direction is tested, because the length of a page depends on the window's
            // height. Staying on the same row is allowed; that happens at either end.
            if (a.number == Qt::Key_PageDown ? row < before : row > before)
                return "a page key moved from row " + std::to_string(before) + " to row " + std::to_string(row);
            ModelSelect(row);
            break;
        }
        default:  // Left, Right, letters: the row stays
            break;
        }
        break;
    }
    case TAct::MemoKey:
        if (a.number == Qt::Key_Return) {
            QTest::keyClick(memo, Qt::Key_Return, a.modifiers);
            // The commit is a step of its own, because on the last row ModelSelect() finds no move
            // and would not store the text. With Ctrl the text is stored and the row stays.
            ModelCommit();
            if (!ctrl)
                ModelSelect(currentRow_ + 1);
        } else if (a.number == Qt::Key_Escape) {
            QTest::keyClick(memo, Qt::Key_Escape, a.modifiers);
            ModelSetMemo(rowSavedText_);
        } else if (ctrl && a.number == Qt::Key_Z &&
                   !(shift ? memo->document()->isRedoAvailable() : memo->document()->isUndoAvailable())) {
            // Past the memo's own typing the key reaches the translation's
            // history, which tests of its own drive; the model leaves it alone.
        } else if ((a.number == Qt::Key_Up || a.number == Qt::Key_Down) && shift) {
            QTest::keyClick(memo, static_cast<Qt::Key>(a.number), a.modifiers);
            if (!ctrl)
                ModelSelect(currentRow_ + (a.number == Qt::Key_Down ? 1 : -1));
        } else {
            // A paste edits even when it puts back the text it replaces.
            const bool pastes = ctrl && a.number == Qt::Key_V && !QGuiApplication::clipboard()->text().isEmpty();
            ModelTypeKey([&] { QTest::keyClick(memo, static_cast<Qt::Key>(a.number), a.modifiers); });
            if (pastes)
                memoEdited_ = true;
        }
        break;
    case TAct::ClickMemo:
        // Moves the caret and nothing else, so the model has no step for it. Its effect shows in
        // where later typing goes.
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(a.number, a.second));
        break;
    case TAct::Resize:
        window_->resize(a.number, a.second);
        break;
    case TAct::PasteText:
        QGuiApplication::clipboard()->setText(a.text);
        ModelTypeKey([&] { QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier); });
        // A paste counts as an edit even if the text ends up the same; an empty text pastes
        // nothing and leaves the mark as it was.
        memoEdited_ = memoEdited_ || !a.text.isEmpty();
        break;
    case TAct::ToggleCheckDup:
        // The model has no part for this box: switching it must not change anything that Check()
        // looks at.
        QTest::mouseClick(window_->CKB_Check, Qt::LeftButton);
        break;
    case TAct::ReopenCustom: {
        const bool unsavedBefore = ModelUnsaved();
        // An answer is queued only when the question will come. One left unused would make Check()
        // report that the question was not asked.
        if (window_->BTN_Salva->isEnabled())
            dialogs_.AnswerConfirm(a.yes);
        dialogs_.AnswerOpen(QString::fromStdString(customPath_), static_cast<int>(files_.kind));
        QTest::mouseClick(window_->BTN_SfogliaFileUtente, Qt::LeftButton);
        // The memo's edit is stored before the question, whichever answer follows. After a no it
        // goes away with the reload, and the file keeps what was last written.
        if (unsavedBefore) {
            ModelCommit();
            if (a.yes)
                RememberWritten();
        }
        // Emptying the custom grid loads its empty row; the merge gives back what was last written.
        shown_.clear();
        ModelLoad(0);
        const TMsgList& table = window_->State().LST_MsgUtente();
        const auto Resting = [this](std::string_view key) { return window_->State().RestingKey(key); };
        if (table.Count() != static_cast<int>(written_.size()))
            return "reopened with " + std::to_string(table.Count()) + " messages";
        // Compared with written_ and not with expected_, which may hold edits that a no has just
        // given up.
        for (int i = 0; i < table.Count(); ++i) {
            if (!KeysEqual(Resting(table.Strings(i)), keys_[i]) || table.Objects(i)->Text != written_[i])
                return "reopened, key " + Quoted(QString::fromStdString(std::string(table.Strings(i)))) + " holds " +
                       Quoted(QString::fromStdString(std::string(table.Objects(i)->Text))) + ", written " +
                       Quoted(QString::fromStdString(written_[i]));
        }
        TakeModelFromTables();
        // A load is a clean point, unless the merge dropped or added messages
        // (the counts are the merge's own tests).
        savePending_ = window_->State().DeletedCount() != 0 || window_->State().InsertedCount() != 0;
        ModelTakeHeaders();
        break;
    }
    case TAct::Type:
        // One key at a time, as each can change the text and its mark. toLatin1() limits typing to
        // Latin-1, and \b arrives as the Backspace key; other characters come in through
        // PasteText.
        for (QChar c : a.text)
            ModelTypeKey([&] { QTest::keyClick(memo, c.toLatin1()); });
        break;
    case TAct::HeaderType: {
        QLineEdit* field = Header(a.number);
        if (!field->isEnabled())
            break;
        QTest::keyClicks(field, a.text);
        break;
    }
    case TAct::HeaderKey: {
        QLineEdit* field = Header(a.number);
        const bool undoKey = a.second == Qt::Key_Z && (a.modifiers & Qt::ControlModifier);
        const bool ownUndo = (a.modifiers & Qt::ShiftModifier) ? field->isRedoAvailable() : field->isUndoAvailable();
        // Past the field's own typing undo reaches the translation's history (tested on its own).
        if (field->isEnabled() && (!undoKey || ownUndo))
            QTest::keyClick(field, static_cast<Qt::Key>(a.second), a.modifiers);
        break;
    }
    case TAct::Filter:
        window_->CBX_Filter->setCurrentIndex(a.number);
        // setCurrentIndex() does not send activated, which Qt keeps for a choice made by the user,
        // so it is sent by hand. It also comes when the index stays the same, and the rows are
        // then filtered afresh.
        emit window_->CBX_Filter->activated(a.number);
        // The edit is stored before the rows are chosen, so a message that has just become
        // Modified is judged by its new status. The mark is then dropped outright, even if the
        // next text shown is the same one.
        ModelCommit();
        memoEdited_ = false;
        // Emptying the reference grid makes its row 0 current while the custom
        // grid still shows the old rows; emptying the custom grid loads its empty row.
        ModelLoad(0);
        shown_.clear();
        ModelLoad(0);
        filter_ = a.number;
        // With no message of that status shown_ stays empty, and the load below gives the empty
        // row.
        shown_ = Filtered();
        ModelLoad(0);
        break;
    case TAct::Next:
    case TAct::Prev:
        QTest::mouseClick(a.act == TAct::Next ? window_->BTN_Next : window_->BTN_Prev, Qt::LeftButton);
        ModelSelect(currentRow_ + (a.act == TAct::Next ? 1 : -1));
        break;
    case TAct::ToggleFind:
        if (window_->DLG_Replace->isVisible()) {
            QTest::mouseClick(window_->DLG_Replace->BTN_Cancel, Qt::LeftButton);
            findShown_ = false;
        } else {
            ShowFindDialog();
        }
        break;
    case TAct::Find:
        SetSearch(a);
        if (a.text.isEmpty())
            window_->DLG_ReplaceFind();  // its button is off without a text
        else
            QTest::mouseClick(window_->DLG_Replace->BTN_FindNext, Qt::LeftButton);
        ModelFind(a);
        break;
    case TAct::Replace:
    case TAct::ReplaceAll:
        if (a.text.isEmpty())
            break;
        SetSearch(a);
        QTest::mouseClick(a.act == TAct::Replace ? window_->DLG_Replace->BTN_Replace
                                                 : window_->DLG_Replace->BTN_ReplaceAll,
                          Qt::LeftButton);
        ModelReplace(a);
        break;
    case TAct::Save: {
        const bool unsavedBefore = ModelUnsaved();
        if (window_->BTN_Salva->isEnabled())
            dialogs_.AnswerConfirm(a.yes);
        QTest::mouseClick(window_->BTN_Salva, Qt::LeftButton);
        // The pending edit goes into the table whether the answer is yes or no; only a yes makes
        // it part of the file. Without unsaved changes the button is off and the click does
        // nothing.
        if (unsavedBefore) {
            ModelCommit();
            if (a.yes)
                RememberWritten();
        }
        break;
    }
    }
    // What the event loop would run before the next user action.
    QCoreApplication::processEvents();
    std::string broken = Check();
    // The file is read back only when the window itself holds, since a broken table would only
    // show up there a second time.
    if (broken.empty() && checkWrittenFile_) {
        checkWrittenFile_ = false;
        broken = CheckWrittenFile();
    }
    return broken;
}

// Compares the window with the model and returns the first difference in words, or an empty
// string. It stops at the first because later ones tend to follow from it. The order goes from the
// grids through memos and tables to buttons and dialogs, and lengths are compared before
// positions, so the loops stay within both sides.
std::string TMonkeySession::Check()
{
    std::ostringstream out;
    const auto text = [](const std::string& utf8) { return Quoted(QString::fromStdString(utf8)); };
    TMessageGridModel& model = *window_->GridModel();

    // The grids show the rows the filter chose.
    if (model.rowCount() != Rows()) {
        out << "row count " << model.rowCount() << ", expected " << Rows();
        return out.str();
    }
    for (int row = 0; row < Rows(); ++row) {
        const std::string key = row < static_cast<int>(shown_.size()) ? shown_[row] : std::string();
        const std::string shownKey = model.Key(row).toStdString();
        // Keys are compared with KeysEqual(), as the files may write them in different letter
        // case; the texts below have to match exactly.
        if (!KeysEqual(shownKey, key)) {
            out << "row " << row << " shows key " << text(shownKey) << ", expected " << text(key);
            return out.str();
        }
        const std::string shownText = model.index(row, TMessageGridModel::TextColumn).data().toString().toStdString();
        const std::string shownReference =
            model.index(row, TMessageGridModel::ReferenceColumn).data().toString().toStdString();
        if (shownText != RowText(row) || shownReference != RowReferenceText(row)) {
            out << "row " << row << " shows " << text(shownReference) << " / " << text(shownText) << ", expected "
                << text(RowReferenceText(row)) << " / " << text(RowText(row));
            return out.str();
        }
    }

    // The current row is a shown row, current and selected in both grids.
    if (window_->CurrentRow() != currentRow_) {
        out << "CurrentRow is " << window_->CurrentRow() << ", expected " << currentRow_;
        return out.str();
    }
    for (TMessageGridView* grid : {window_->SGR_FileOriginale, window_->SGR_FileUtente}) {
        const char* name = grid == window_->SGR_FileUtente ? "custom" : "reference";
        if (grid->currentIndex().row() != currentRow_) {
            out << "the " << name << " grid's current row is " << grid->currentIndex().row() << ", expected "
                << currentRow_;
            return out.str();
        }
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        const bool others = std::any_of(selected.begin(), selected.end(),
                                        [&](const QModelIndex& cell) { return cell.row() != currentRow_; });
        // An empty selection is tested for by itself: any_of over no cells is false and would let
        // it pass.
        if (selected.isEmpty() || others) {
            out << "the " << name << " grid selects " << selected.size() << " cells, not all in row " << currentRow_;
            return out.str();
        }
    }
    // Both grids have to start at the same row, or a message and its reference would not stand
    // side by side.
    if (window_->SGR_FileOriginale->TopRow() != window_->SGR_FileUtente->TopRow()) {
        out << "top rows " << window_->SGR_FileOriginale->TopRow() << " and " << window_->SGR_FileUtente->TopRow();
        return out.str();
    }

    // The memos show the current row; an edit is pending exactly when one was typed.
    if (window_->MEM_Utente->Text() != memoText_ || window_->MEM_Utente->Modified() != memoEdited_) {
        out << "the custom memo holds " << Quoted(window_->MEM_Utente->Text())
            << (window_->MEM_Utente->Modified() ? " (modified)" : "") << ", expected " << Quoted(memoText_)
            << (memoEdited_ ? " (modified)" : "");
        return out.str();
    }
    if (window_->MEM_Originale->Text().toStdString() != RowReferenceText(currentRow_)) {
        out << "the reference memo holds " << Quoted(window_->MEM_Originale->Text()) << ", expected "
            << text(RowReferenceText(currentRow_));
        return out.str();
    }

    // The tables: the same length, equal keys position by position, the texts as committed.
    const TranslationState& state = window_->State();
    const int count = static_cast<int>(keys_.size());
    if (state.LST_MsgOriginale().Count() != count || state.LST_MsgUtente().Count() != count) {
        out << "table lengths " << state.LST_MsgOriginale().Count() << " and " << state.LST_MsgUtente().Count()
            << ", expected " << count;
        return out.str();
    }
    for (int i = 0; i < count; ++i) {
        const std::string key = state.RestingKey(state.LST_MsgUtente().Strings(i));
        // The two tables may write a key in different letter case, as the .isl pair does, so they
        // are compared with KeysEqual(). keys_ was read from the custom table itself and has to
        // match exactly.
        if (!KeysEqual(state.RestingKey(state.LST_MsgOriginale().Strings(i)), key) || key != keys_[i]) {
            out << "position " << i << " holds keys " << text(state.RestingKey(state.LST_MsgOriginale().Strings(i))) << " and "
                << text(key) << ", expected " << text(keys_[i]);
            return out.str();
        }
        const TMsgElement& message = *state.LST_MsgUtente().Objects(i);
        const TExpected& expected = expected_.at(key);
        if (message.Text != expected.text || message.Status != expected.status) {
            out << "key " << text(key) << " holds " << text(std::string(message.Text)) << " status "
                << static_cast<int>(message.Status) << ", expected " << text(expected.text) << " status "
                << static_cast<int>(expected.status);
            return out.str();
        }
    }
    // A filter without a hit still shows one empty row, yet the count has to be 0. Plain digits
    // are enough for the label: the pairs have far fewer than 1000 messages, so no grouping comes
    // in.
    if (model.FilteredCount() != static_cast<int>(shown_.size()) ||
        window_->LBL_FilteredMessages->text() != QString::number(shown_.size())) {
        out << "filtered count " << model.FilteredCount() << " shown as "
            << window_->LBL_FilteredMessages->text().toStdString() << ", expected " << shown_.size();
        return out.str();
    }

    // Save, the find dialog and the messages shown.
    if (window_->BTN_Salva->isEnabled() != ModelUnsaved() || window_->Unsaved() != ModelUnsaved()) {
        out << "Save is " << (ModelUnsaved() ? "disabled" : "enabled");
        return out.str();
    }
    if (window_->SearchActive() != searchActive_ || window_->DLG_Replace->isVisible() != findShown_) {
        out << "SearchActive " << window_->SearchActive() << ", find dialog shown " << window_->DLG_Replace->isVisible()
            << "; expected " << searchActive_ << ", " << findShown_;
        return out.str();
    }
    if (dialogs_.warnings != warnings_) {
        out << "warnings [" << dialogs_.warnings.join(" | ").toStdString() << "], expected ["
            << warnings_.join(" | ").toStdString() << "]";
        return out.str();
    }
    // Both lists are emptied after each step, so a warning is matched with the action that caused
    // it.
    dialogs_.warnings.clear();
    warnings_.clear();
    // No action is meant to end in an error message. An answer left over means that a dialog the
    // model counted on did not come.
    if (!dialogs_.errors.isEmpty() || !dialogs_.AllAnswered()) {
        out << "errors [" << dialogs_.errors.join(" | ").toStdString() << "]"
            << (dialogs_.AllAnswered() ? "" : ", the save question was not asked");
        return out.str();
    }

    // The header fields.
    for (QLineEdit* field : {window_->EDT_LanguageCode, window_->EDT_Charset}) {
        if (field->text() != field->text().toLower()) {
            out << "header field holds " << Quoted(field->text());
            return out.str();
        }
    }
    if (state.IsUtf8() != window_->EDT_Charset->text().startsWith(QLatin1String("utf"))) {
        out << "IsUtf8 " << state.IsUtf8() << " for charset " << Quoted(window_->EDT_Charset->text());
        return out.str();
    }
    // The list is not emptied here, because the first complaint ends the run.
    if (!ModelTesterComplaints().isEmpty())
        return "item model tester: " + ModelTesterComplaints().join(" | ").toStdString();
    return {};
}

// Reads the file into a state of its own and leaves the window's alone. Merged with the same
// reference, it has to give the same keys in the same order with the committed texts.
std::string TMonkeySession::CheckWrittenFile()
{
    // The written file reads back as the texts committed.
    TranslationState reread;
    // An exception becomes an ordinary failure text, so the sequence that led to it can be shrunk
    // like any other.
    try {
        reread.LoadReference(referencePath_, files_.kind, files_.kind == fkLng ? idNumeric : idAlpha);
        reread.MergeCustomFile(customPath_);
    } catch (const std::exception& error) {
        return std::string("reading the written file: ") + error.what();
    }
    std::ostringstream out;
    const TMsgList& table = reread.LST_MsgUtente();
    const auto Resting = [&reread](std::string_view key) { return reread.RestingKey(key); };
    if (table.Count() != static_cast<int>(keys_.size())) {
        out << "the written file has " << table.Count() << " messages, expected " << keys_.size();
        return out.str();
    }
    for (int i = 0; i < table.Count(); ++i) {
        const std::string& expected = expected_.at(keys_[i]).text;
        if (!KeysEqual(Resting(table.Strings(i)), keys_[i]) || table.Objects(i)->Text != expected) {
            out << "the written file gives " << Quoted(QString::fromStdString(std::string(table.Strings(i)))) << " the text "
                << Quoted(QString::fromStdString(std::string(table.Objects(i)->Text))) << ", expected "
                << Quoted(QString::fromStdString(keys_[i])) << " " << Quoted(QString::fromStdString(expected));
            return out.str();
        }
    }
    // The merge reads a language name in lower case with a capital first letter.
    QString name = window_->EDT_LanguageName->text().toLower();
    // A typed d4oX is expected back as D4ox. A name that begins with a digit or an accented letter
    // gets no capital.
    if (!name.isEmpty() && name.front() >= QLatin1Char('a') && name.front() <= QLatin1Char('z'))
        name.front() = name.front().toUpper();
    // The header is compared for the .lng pair alone, the one whose header fields the random
    // actions type into.
    if (files_.kind == fkLng &&
        (reread.LanguageCode() != window_->EDT_LanguageCode->text().toStdString() ||
         reread.LanguageName() != name.toStdString() ||
         reread.Charset() != window_->EDT_Charset->text().toStdString())) {
        out << "the written header reads " << reread.LanguageCode() << ", " << reread.LanguageName()
            << ", " << reread.Charset();
        return out.str();
    }
    return {};
}

// ---------------------------------------------------------------- random actions

QString TMonkeySession::RandomWord(std::mt19937& random) const
{
    // 64 characters, the last two of them blanks: a blank comes up once in 32 draws, twice as
    // often as any one letter. Blanks matter for the whole word searches.
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789  ");
    const int length = std::uniform_int_distribution<int>(1, 5)(random);
    QString word;
    for (int i = 0; i < length; ++i)
        word += letters[std::uniform_int_distribution<int>(0, static_cast<int>(letters.size()) - 1)(random)];
    return word;
}

// Cuts the search text out of a stored one, so that most searches have something to find. Any
// message can supply it, also one the filter hides, so misses occur in this way too.
QString TMonkeySession::RandomSearchText(std::mt19937& random) const
{
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    if (pick(100) < 8)
        return QStringLiteral("qzx");  // found nowhere
    const std::string& key = keys_[static_cast<std::size_t>(pick(static_cast<int>(keys_.size())))];
    const QString text = QString::fromStdString(expected_.at(key).text);
    // pick(0) would ask for a number between 0 and -1, which the distribution does not allow, so
    // an empty text has to leave here.
    if (text.isEmpty())
        return QStringLiteral("e");
    // At most 6 characters and at most the whole text. For a text of 5 and a length of 3, start is
    // drawn from 0 to 2, and the last choice ends exactly at the end.
    const int length = 1 + pick(std::min<int>(6, static_cast<int>(text.size())));
    const int start = pick(static_cast<int>(text.size()) - length + 1);
    QString part = text.mid(start, length);
    if (pick(100) < 30) {
        // Every letter is drawn anew by itself, so cat may become cAt. Such a text tells a search
        // with match case from one without.
        for (QChar& c : part)
            c = pick(2) ? c.toUpper() : c.toLower();
    }
    return part;
}

// Picks a row the user could click as the grid stands; one time in ten it takes a row from the
// whole list, so that scrolling before a click is tried as well.
int TMonkeySession::RandomVisibleRow(std::mt19937& random, TMessageGridView* grid) const
{
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const int rows = grid->model()->rowCount();
    if (pick(10) == 0)
        return pick(rows);  // scrolled to first
    int first = grid->rowAt(0);
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (first < 0)
        first = 0;
    // rowAt() gives -1 below the last row, which happens when the list is shorter than the view.
    // The last row then stands in for it.
    if (last < 0)
        last = rows - 1;
    return first + pick(last - first + 1);
}

// Draws the next action. Everything random is settled here and stored in the action as plain
// values, so a replay needs no generator. The choice depends on the window as well as on the seed:
// rows, scroll range and search texts are taken from what is there now.
TAction TMonkeySession::RandomAction(std::mt19937& random)
{
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto chance = [&](int percent) { return pick(100) < percent; };
    const auto word = [&] {
        QString typed = RandomWord(random);
        // The position may be 0 or the very end. A backspace at the front removes a character that
        // stood in the memo before the typing.
        if (chance(15))
            typed.insert(pick(static_cast<int>(typed.size()) + 1), QLatin1Char('\b'));
        return typed;
    };
    const auto search = [&](TAct act) {
        // The values are drawn in statements of their own. C++ does not fix the order in which the
        // arguments of a call are evaluated, and drawing them inside the call could make one seed
        // mean different actions with different compilers.
        const QString text = RandomSearchText(random);
        QString with;
        // 15 in 100 replacements are empty, 35 a random word, 30 a piece of a stored text and 20
        // the search text with an x behind it.
        const int kind = pick(100);
        if (kind < 15)
            with = QString();
        else if (kind < 50)
            with = RandomWord(random);
        else if (kind < 80)
            with = RandomSearchText(random);
        else
            with = text + QLatin1Char('x');  // holds what it replaces
        const bool matchCase = chance(30);
        const bool wholeWord = chance(25);
        return Search(act, text, with, matchCase, wholeWord);
    };
    const bool customGrid = chance(50);
    // Repeated entries act as weights: Down without a modifier is 3 of the 17.
    static const std::pair<int, Qt::KeyboardModifiers> gridKeys[] = {
        {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Up, Qt::NoModifier},       {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::NoModifier},    {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},    {Qt::Key_Down, Qt::ControlModifier},
        {Qt::Key_Up, Qt::ControlModifier}, {Qt::Key_A, Qt::NoModifier},
    };
    static const int caretKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
    // The function runs only for the entry that is chosen, so the others draw nothing from the
    // generator.
    struct TChoice {
        int weight;
        std::function<TAction()> make;
    };
    const TChoice choices[] = {
        {18, [&] { return Type(word()); }},
        {6, [&] { return MemoKey(Qt::Key_Backspace); }},
        {2, [&] { return MemoKey(Qt::Key_Delete); }},
        {2, [&] { return MemoKey(Qt::Key_Z, Qt::ControlModifier); }},  // undo
        {1, [&] { return MemoKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},  // redo
        {1, [&] { return MemoKey(Qt::Key_X, Qt::ControlModifier); }},
        {1, [&] { return MemoKey(Qt::Key_V, Qt::ControlModifier); }},
        {6, [&] { return MemoKey(Qt::Key_Return); }},
        {2, [&] { return MemoKey(Qt::Key_Return, Qt::ControlModifier); }},
        {3, [&] { return MemoKey(Qt::Key_Escape); }},
        {6, [&] { return MemoKey(chance(50) ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier); }},
        {1, [&] { return MemoKey(Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier); }},
        {4, [&] { return MemoKey(caretKeys[pick(std::size(caretKeys))]); }},
        {12,
         [&] {
             const int row = RandomVisibleRow(random, Grid(customGrid));
             // Of 20 values, 0 and 1 give Ctrl, 2 gives Shift and the other 17 a plain click.
             const int modifier = pick(20);
             return ClickRow(customGrid, row,
                             modifier < 2 ? Qt::ControlModifier : modifier < 3 ? Qt::ShiftModifier : Qt::NoModifier);
         }},
        {3,
         [&] {
             const int x = pick(window_->MEM_Utente->viewport()->width());
             const int y = pick(window_->MEM_Utente->viewport()->height());
             return ClickMemo(x, y);
         }},
        {1,
         [&] {
             // 800 to 1199 wide and 600 to 899 high, so never below the window's minimum of 800 by
             // 600.
             const int width = 800 + pick(400);
             const int height = 600 + pick(300);
             return Resize(width, height);
         }},
        {1, [&] { return ReopenCustom(chance(50)); }},
        {1, [&] { return ToggleCheckDup(); }},
        {2,
         [&] {
             // è, €uro, Straße, line breaks, nothing
             static const char* pasted[] = {"\xc3\xa8", "\xe2\x82\xacuro", "Stra\xc3\x9f" "e", "due\nrighe",
                                            "x\r\ny",   ""};
             // Pasting brings in what Type cannot: the euro sign, which is not in Latin-1, and
             // line breaks. In the table the literal is split before its last e, which would
             // otherwise be read as one more hex digit of the escape.
             return PasteText(QString::fromUtf8(pasted[pick(std::size(pasted))]));
         }},
        {3, [&] { return Scroll(customGrid, pick(Grid(customGrid)->verticalScrollBar()->maximum() + 1)); }},
        {8,
         [&] {
             const auto& key = gridKeys[pick(std::size(gridKeys))];
             return GridKey(customGrid, key.first, key.second);
         }},
        {5, [&] { return Filter(chance(40) ? 0 : pick(5)); }},
        {8, [&] { return chance(50) ? Next() : Prev(); }},
        {1, [&] { return ToggleFind(); }},
        {6,
         [&] {
             // Four finds in 100 lose their text, to try a search for nothing. Perform() calls the
             // handler directly for those.
             TAction find = search(TAct::Find);
             if (chance(4))
                 find.text.clear();
             return find;
         }},
        {3, [&] { return search(TAct::Replace); }},
        {2, [&] { return search(TAct::ReplaceAll); }},
        {files_.kind == fkLng ? 2 : 0,
         [&] {
             const int field = pick(3);
             return HeaderType(field, word());
         }},
        {files_.kind == fkLng ? 2 : 0,
         [&] {
             // Delete, Backspace and the caret keys; undo and redo put texts back.
             static const std::pair<int, Qt::KeyboardModifiers> keys[] = {
                 {Qt::Key_Delete, Qt::NoModifier},       {Qt::Key_Backspace, Qt::NoModifier},
                 {Qt::Key_Home, Qt::NoModifier},         {Qt::Key_End, Qt::NoModifier},
                 {Qt::Key_Z, Qt::ControlModifier},       {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
             };
             const auto& key = keys[pick(std::size(keys))];
             return HeaderKey(pick(3), key.first, key.second);
         }},
        {2, [&] { return Save(chance(50)); }},
    };
    int total = 0;
    for (const TChoice& choice : choices)
        total += choice.weight;
    // Walks down the weights: with 18, 6 and 2 at the head of the list, a roll of 20 passes the
    // first entry, leaves 2 and falls into the second. An entry of weight 0, as the header actions
    // have on the .isl pair, can never be hit.
    int roll = pick(total);
    for (const TChoice& choice : choices) {
        if (roll < choice.weight)
            return choice.make();
        roll -= choice.weight;
    }
    // roll starts below the sum of the weights, so the loop always returns; this line gives the
    // function a value on every path.
    return Next();
}

// ---------------------------------------------------------------- runs

struct TRunResult {
    int failedStep = -1;  // -1: every step held
    std::string failure;
};

// Plays a sequence in a new window on new copies of the files, so that no run depends on an
// earlier one. A failed opening comes back as step 0 with the words after opening in front, by
// which Shrink() tells it from a failed action.
TRunResult RunActions(const TFilePair& files, const std::vector<TAction>& actions)
{
    TMonkeySession session(files);
    if (!session.Opened().empty())
        return {0, "after opening: " + session.Opened()};
    for (std::size_t step = 0; step < actions.size(); ++step) {
        std::string broken = session.Perform(actions[step]);
        if (!broken.empty())
            return {static_cast<int>(step), broken};
    }
    return {};
}

// A shorter sequence that still fails, by dropping ever smaller runs of
// actions; at most budget actions are performed on the way.
std::vector<TAction> Shrink(const TFilePair& files, std::vector<TAction> actions, long budget)
{
    // From 2000 actions the runs tried are 1000, 500, 250 and so on down to 1. With a chunk of 1
    // the pass is repeated until it drops nothing more, since removing one action can make another
    // needless. A single action gives a chunk of 0 and is returned as it is.
    std::size_t chunk = actions.size() / 2;
    while (chunk >= 1 && budget > 0) {
        const std::size_t before = actions.size();
        // start moves on only when the cut is given up. After a successful cut the following
        // actions have moved up to start and are tried next.
        for (std::size_t start = 0; start < actions.size() && budget > 0;) {
            const auto from = static_cast<std::ptrdiff_t>(start);
            const auto to = static_cast<std::ptrdiff_t>(std::min(actions.size(), start + chunk));
            std::vector<TAction> candidate(actions.begin(), actions.begin() + from);
            candidate.insert(candidate.end(), actions.begin() + to, actions.end());
            // A candidate is charged at its full length, even if it fails at an early step.
            budget -= static_cast<long>(candidate.size());
            const TRunResult result = RunActions(files, candidate);
            // Any failure will do, also one unlike the first. A failure to open says nothing about
            // the actions and is not taken. An empty candidate has no action to fail, so the
            // result keeps at least one.
            if (result.failedStep >= 0 && result.failure.rfind("after opening", 0) != 0) {
                // What comes after the failing step cannot have caused it and is cut off in the
                // same go.
                candidate.resize(static_cast<std::size_t>(result.failedStep) + 1);
                actions = std::move(candidate);
            } else {
                start += chunk;
            }
        }
        // Single actions are dropped until none can go.
        if (chunk > 1)
            chunk /= 2;
        else if (actions.size() == before)
            break;
    }
    return actions;
}

// Gives the fallback when the variable is not set or is no whole number; a 0 that was set is used
// as 0.
int EnvironmentNumber(const char* name, int fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

void RunMonkey(unsigned seed, int steps)
{
    const TFilePair files = seed % 2 ? IslPair() : LngPair();
    std::mt19937 random(seed);
    std::vector<TAction> done;
    std::string failure;
    {
        // The inner block ends this session before the shrinking starts. Every replay opens a
        // session of its own, and two at once would share the message handler.
        TMonkeySession session(files);
        ASSERT_EQ(session.Opened(), "");
        for (int step = 0; step < steps && failure.empty(); ++step) {
            // Stored before it is performed, so the failing action is the last one in done.
            done.push_back(session.RandomAction(random));
            failure = session.Perform(done.back());
        }
    }
    if (failure.empty())
        return;
    // For a run of 2000 actions the budget pays for 100 replays at full length, and for many more
    // once the sequence gets shorter.
    const std::vector<TAction> shortest = Shrink(files, done, 200000);
    // The shrunk sequence may fail in another way than the long one, so it is played once more for
    // its own message, and both are printed.
    const TRunResult again = RunActions(files, shortest);
    ADD_FAILURE() << "seed " << seed << ", step " << done.size() << ": " << failure << "\nlast action "
                  << Describe(done.back()) << "\nshrunk to " << shortest.size()
                  << " actions, failing with: " << again.failure << "\n"
                  << Describe(shortest);
}

// GLOSSATOR_MONKEY_SEED_OFFSET and GLOSSATOR_MONKEY_STEPS let a longer run
// explore other seeds; the fixed list is what every test run repeats.
class MonkeyTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, RandomActionsKeepTheGridsPairedAndTheTextsAsTyped)
{
    // An offset of 4 turns seeds 1 to 4 into 5 to 8. An even offset leaves every test on the pair
    // it had; an odd one swaps the two pairs.
    const unsigned seed = GetParam() + static_cast<unsigned>(EnvironmentNumber("GLOSSATOR_MONKEY_SEED_OFFSET", 0));
    RunMonkey(seed, EnvironmentNumber("GLOSSATOR_MONKEY_STEPS", 2000));
}

// Odd seeds run on the .isl pair, even ones on the .lng pair.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1u, 5u));

// Failed seeds, shrunk to the actions that showed the fault.
TEST(MonkeyRegressionTest, ShrunkSequencesHold)
{
    // found says what once went wrong and is printed if the sequence fails again. To add a case,
    // paste the printed actions and choose the pair by the seed: odd means IslPair().
    const struct {
        const char* found;
        TFilePair files;
        std::vector<TAction> actions;
    } cases[] = {
        {"Ctrl+Home on the current row took its selection away",
         LngPair(),
         {GridKey(kReferenceGrid, Qt::Key_End), GridKey(kReferenceGrid, Qt::Key_Home, Qt::ControlModifier)}},
        {"Ctrl+End on the only row under a filter took its selection away",
         IslPair(),
         {ReplaceAll("t", "a U", true, false), Filter(3), GridKey(kReferenceGrid, Qt::Key_End, Qt::ControlModifier)}},
        {"undoing the typing cleared the memo's modified mark",
         IslPair(),
         {Type("SNPWw"), MemoKey(Qt::Key_Z, Qt::ControlModifier)}},
        {"an edit stored with Ctrl+Enter stayed in the table after Ctrl+Z showed the old text again",
         LngPair(),
         {Type("X"), MemoKey(Qt::Key_Return, Qt::ControlModifier), MemoKey(Qt::Key_Z, Qt::ControlModifier), Next()}},
        {"a typed language name is written and read back in the merge's letter case",
         LngPair(),
         {HeaderType(kLanguageName, "d4oX"), Save(true)}},
    };
    for (const auto& c : cases) {
        // Each case runs in a session of its own. EXPECT lets the loop go on after a failure, so
        // one broken sequence does not hide the others.
        const TRunResult result = RunActions(c.files, c.actions);
        EXPECT_EQ(result.failure, "") << c.found << ", at "
                                      << (result.failedStep >= 0 ? Describe(c.actions[result.failedStep]) : "");
    }
}

}  // namespace
}  // namespace glossator::ui::testing
