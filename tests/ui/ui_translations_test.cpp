// The UI in the user's language: the compiled-in translations load and reach
// the window, its dialogs' questions and Qt's own buttons; English stays the source.
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/text_lines.h"
#include "ui/error_message.h"
#include "ui/go_to_key_dialog.h"
#include "ui/loss_warnings.h"
#include "ui/ui_translations.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

struct LanguageCase {
    const char* locale;
    const char* save;           // the side column's Save button
    const char* modifiedItem;   // the filter's fifth item
    const char* customLabel;    // the custom file's row
    const char* goToKeyTitle;   // a dialog of ours
    const char* cancel;         // Qt's own standard button
    const char* nulQuestion;    // a message-box question with a count
    const char* openError;      // an error from below the window
};

const LanguageCase kLanguages[] = {
    {"it_IT", "&Salva", "Modificati", "File utente", "Vai alla chiave", "Annulla",
     "italiano.lng contiene un byte NUL, dove la lettura si è fermata: un salvataggio eliminerebbe le 3 righe "
     "successive.\n\nSalvare comunque?",
     "Impossibile aprire il file /nonexistent/%2.isl"},
    {"de_DE", "&Speichern", "Bearbeitet", "Benutzerdatei", "Gehe zu Schlüssel", "Abbrechen",
     "italiano.lng enthält ein NUL-Byte, an dem das Lesen anhielt: Beim Speichern gingen die 3 Zeilen danach "
     "verloren.\n\nTrotzdem speichern?",
     "Die Datei /nonexistent/%2.isl kann nicht geöffnet werden"},
};

// What reading a file that is not there shows (a name with a marker in it).
QString OpenError()
{
    try {
        ReadLines("/nonexistent/%2.isl");
    } catch (const std::exception& error) {
        return ErrorMessage(error);
    }
    return {};
}

class UiTranslationsTest : public WindowTest {
protected:
    void ExpectEnglish()
    {
        EXPECT_EQ(OpenError(), "Cannot open file /nonexistent/%2.isl");
        EXPECT_EQ(window->BTN_Salva->text(), "&Save");
        EXPECT_EQ(window->CBX_Filter->itemText(4), "Modified");
        EXPECT_EQ(NulSaveQuestion("/tmp/italiano.lng", 1),
                  "italiano.lng holds a NUL byte, where its reading stopped: a save would drop the line after "
                  "it.\n\nSave anyway?");
    }
};

TEST_F(UiTranslationsTest, EveryLanguageReachesTheWindowItsQuestionsAndQtsButtons)
{
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.locale);
        {
            const TUiTranslations translations{QLocale(QString::fromLatin1(c.locale))};
            ASSERT_TRUE(translations.ProgramTranslated());
            EXPECT_TRUE(translations.QtTranslated()) << "qt6-translations-l10n missing?";
            // A window built now speaks the language from its first paint.
            TFRM_Glossator translated(dialogs);
            EXPECT_EQ(translated.BTN_Salva->text(), QString::fromUtf8(c.save));
            EXPECT_EQ(translated.CBX_Filter->itemText(4), QString::fromUtf8(c.modifiedItem));
            EXPECT_EQ(translated.Label2->text(), QString::fromUtf8(c.customLabel));
            EXPECT_EQ(translated.windowTitle(), "Parlance (Version 1.1)");
            EXPECT_EQ(NulSaveQuestion("/tmp/italiano.lng", 3), QString::fromUtf8(c.nulQuestion));
            EXPECT_EQ(OpenError(), QString::fromUtf8(c.openError));
            TGoToKeyDialog goToKey(QString(), &translated);
            EXPECT_EQ(goToKey.windowTitle(), QString::fromUtf8(c.goToKeyTitle));
            if (translations.QtTranslated()) {
                const auto* box = goToKey.findChild<QDialogButtonBox*>();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
            }
        }
        // Gone with the object: the fixture's window, and a new one, are English again.
        ExpectEnglish();
        TFRM_Glossator english(dialogs);
        EXPECT_EQ(english.BTN_Salva->text(), "&Save");
    }
}

TEST_F(UiTranslationsTest, EnglishAndUntranslatedLanguagesKeepTheSourceTexts)
{
    for (const char* locale : {"en_US", "C", "fi_FI"}) {
        SCOPED_TRACE(locale);
        const TUiTranslations translations{QLocale(QString::fromLatin1(locale))};
        EXPECT_FALSE(translations.ProgramTranslated());
        TFRM_Glossator window(dialogs);
        EXPECT_EQ(window.BTN_Salva->text(), "&Save");
        EXPECT_EQ(window.Label2->text(), "Custom file");
    }
    ExpectEnglish();
}

// The countries a language is spoken in take its translation: "de_AT" falls back to "de".
TEST_F(UiTranslationsTest, ARegionalLocaleTakesItsLanguage)
{
    const TUiTranslations translations{QLocale(QStringLiteral("de_AT"))};
    ASSERT_TRUE(translations.ProgramTranslated());
    TFRM_Glossator translated(dialogs);
    EXPECT_EQ(translated.BTN_Esci->text(), "&Beenden");
}

}  // namespace
}  // namespace glossator::ui::testing
