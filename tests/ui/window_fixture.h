#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "scripted_dialogs.h"
#include "test_support.h"
#include "ui/Glossator_Main.h"
#include "ui/comment_label.h"
#include "ui/elided_label.h"
#include "ui/filter_combo.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/replace_dialog.h"
#include "ui/translation_memo.h"

namespace glossator::ui::testing {

// Reference and translation of five messages. Grid rows in key order:
//   "  1" Done, "  2" To do, "  3" New (inserted), " 10" Done, "100" Done;
// the custom key 999 is deleted.
inline const char* kReferenceLng =
    "; reference\r\n"
    "Language=\"en\"\r\n"
    "LanguageName=\"English\"\r\n"
    "Charset=\"iso-8859-1\"\r\n"
    "1=\"One\"\r\n"
    "2=\"Two\"\r\n"
    "3=\"Three\"\r\n"
    "10=\"Ten\"\r\n"
    "100=\"Hundred\"\r\n";

inline const char* kCustomLng =
    "Language=\"it\"\r\n"
    "LanguageName=\"Italiano\"\r\n"
    "Charset=\"utf-8\"\r\n"
    "1=\"Uno\"\r\n"
    "2=\"Two\"\r\n"
    "10=\"Dieci\"\r\n"
    "100=\"Cento\"\r\n"
    "999=\"Extra\"\r\n";

class WindowTest : public ::testing::Test {
public:
    // The model columns of the translations and of the reference texts.
    static constexpr int kText = TMessageGridModel::TextColumn;
    static constexpr int kReferenceText = TMessageGridModel::ReferenceColumn;

    void SetUp() override
    {
        // Each test starts with nothing remembered (the folder is the tests' own).
        QSettings().clear();
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialogs.AllAnswered()) << "a scripted answer was not asked for";
        window.reset();
    }

    std::string Write(const std::string& name, const std::string& bytes) { return dir.Write(name, bytes); }

    void OpenReference(const std::string& path, int filter = 1)
    {
        dialogs.AnswerOpen(QString::fromStdString(path), filter);
        QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
    }

    void OpenCustom(const std::string& path, int filter = 1)
    {
        dialogs.AnswerOpen(QString::fromStdString(path), filter);
        QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    }

    // The Working state with the five-message pair.
    void OpenPair()
    {
        referencePath = Write("english.lng", kReferenceLng);
        customPath = Write("italiano.lng", kCustomLng);
        OpenReference(referencePath);
        OpenCustom(customPath);
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    }

    // The one model of both grids; Custom() where the translation's columns are read.
    TMessageGridModel& Model() { return *window->GridModel(); }
    TMessageGridModel& Custom() { return Model(); }

    QStringList Column(TMessageGridModel& model, int column)
    {
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells << model.index(row, column).data().toString();
        return cells;
    }

    void ClickRow(TMessageGridView* grid, int row)
    {
        const int column = grid == window->SGR_FileUtente ? kText : TMessageGridModel::KeyColumn;
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // The keys of the rows on show, and the marker signs of the same rows.
    QStringList Keys() { return Column(Model(), TMessageGridModel::KeyColumn); }
    QStringList Signs() { return Column(Custom(), TMessageGridModel::MarkerColumn); }
    QString SignsOf(const QString& key) { return Signs().at(Keys().indexOf(key)); }

    void GoToRow(const QString& key)
    {
        const int row = Keys().indexOf(key);
        ASSERT_GE(row, 0) << key.toStdString();
        ClickRow(window->SGR_FileUtente, row);
        ASSERT_EQ(window->CurrentRow(), row);
    }

    void ChooseFilter(int index)
    {
        window->CBX_Filter->setCurrentIndex(index);
        emit window->CBX_Filter->activated(index);
    }

    // Replaces the memo's text as the user would: typed when it is ASCII,
    // otherwise pasted (QTest types ASCII only).
    void TypeInMemo(const QString& text)
    {
        window->MEM_Utente->selectAll();
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(window->MEM_Utente, text);
        else
            window->MEM_Utente->insertPlainText(text);
    }

    // Saves, answering Yes: nothing is unsaved afterwards.
    void SaveNow()
    {
        if (!window->BTN_Salva->isEnabled())
            return;
        dialogs.AnswerConfirm(true);
        QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(window->BTN_Salva->isEnabled());
    }

    // The next command that asks the save question gets No.
    void DiscardOnNextQuestion()
    {
        if (window->Unsaved())
            dialogs.AnswerConfirm(false);
    }

    // Runs an entry of the widget's own context menu ("Delete", "Paste",
    // "Select All"), opened afresh as the user opens it.
    void ContextMenuEntry(QWidget* widget, const QString& entry)
    {
        std::unique_ptr<QMenu> menu;
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            menu.reset(memo->createStandardContextMenu());
        else
            menu.reset(qobject_cast<QLineEdit*>(widget)->createStandardContextMenu());
        for (QAction* action : menu->actions()) {
            QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            text.remove(QLatin1Char('&'));
            if (text == entry) {
                ASSERT_TRUE(action->isEnabled()) << entry.toStdString();
                action->trigger();
                return;
            }
        }
        FAIL() << "no menu entry " << entry.toStdString();
    }

    // Drags a text in with the mouse and drops it at the caret (memo) or the start (field).
    void DropText(QWidget* widget, const QString& text)
    {
        QMimeData data;
        data.setText(text);
        QWidget* target = widget;
        QPoint at(4, widget->height() / 2);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            target = memo->viewport();
            at = memo->cursorRect().center();
        }
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
    }

    void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(widget, key, modifiers);
    }

    const TMsgElement& CustomMessage(int row) { return *Custom().Message(row); }

    glossator::testing::TempDir dir;
    TScriptedDialogs dialogs;
    std::unique_ptr<TFRM_Glossator> window;
    std::string referencePath;
    std::string customPath;
};

}  // namespace glossator::ui::testing
