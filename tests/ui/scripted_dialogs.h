/*
 * Test double for the window's dialogs: a test queues answers first, then acts on the window, and
 * each dialog method that needs an answer takes the oldest one from its queue instead of showing
 * anything. Queues are separate by kind of dialog, so order matters only among answers of one
 * queue. Every request is recorded before its answer is looked up, which lets a test check what
 * was asked even when the script has run out. Warnings and errors need no answer and are only
 * recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "ui/dialogs.h"

namespace glossator::ui::testing {

// Answers every dialog from a script; an unexpected dialog fails the test.
class TScriptedDialogs : public TDialogs {
public:
    // Queue before the action that opens the dialog: the dialog method returns at once and doesn't
    // wait for an answer.
    void AnswerOpen(const QString& fileName, int filterIndex) { opens_.push_back(TOpenAnswer{fileName, filterIndex}); }
    void CancelOpen() { opens_.push_back(std::nullopt); }
    // Questions share one script: Confirm takes Yes or No, AskSave also
    // Cancel, OfferReadOnly takes Yes as read-only.
    void AnswerConfirm(bool yes) { confirms_.push_back(yes ? SaveAnswer::Yes : SaveAnswer::No); }
    // For Confirm, ConfirmSave, ConfirmRisk and OfferReadOnly this counts as No, since they only
    // test for Yes; AskSave alone passes Cancel on.
    void AnswerCancel() { confirms_.push_back(SaveAnswer::Cancel); }
    void AnswerKey(const QString& key) { keys_.push_back(key); }
    void AnswerExchange(const QString& fileName, int filterIndex)
    {
        exchanges_.push_back(TOpenAnswer{fileName, filterIndex});
    }
    void CancelExchange() { exchanges_.push_back(std::nullopt); }

    std::optional<TOpenAnswer> ExchangeFile(QWidget*, const TExchangeRequest& request) override
    {
        exchangeRequests.push_back(request);
        if (exchanges_.empty()) {
            // ADD_FAILURE doesn't stop the test, so a value must still be returned; nullopt is
            // what a cancelled dialog gives.
            ADD_FAILURE() << "unexpected export or import dialog";
            return std::nullopt;
        }
        // A copy, not a reference: pop_front destroys the element.
        auto answer = exchanges_.front();
        exchanges_.pop_front();
        return answer;
    }
    void CancelKey() { keys_.push_back(std::nullopt); }

    std::optional<TOpenAnswer> OpenFile(QWidget*, const TOpenRequest& request) override
    {
        openRequests.push_back(request);
        if (opens_.empty()) {
            ADD_FAILURE() << "unexpected file-open dialog";
            return std::nullopt;
        }
        auto answer = opens_.front();
        opens_.pop_front();
        return answer;
    }

    // Answered from the same script as Confirm; also listed in questions.
    bool ConfirmRisk(QWidget* parent, const QString& text) override
    {
        riskQuestions << text;
        // One answer is consumed, and the text ends up in both riskQuestions and questions.
        return Confirm(parent, text);
    }

    // A default argument follows the static type of the caller's object, so this title applies to
    // calls made through this class, such as those in ConfirmRisk and ConfirmSave.
    bool Confirm(QWidget*, const QString& text, const QString& title = QStringLiteral("Confirm")) override
    {
        questions << text;
        questionTitles << title;
        return NextAnswer(text) == SaveAnswer::Yes;
    }

    SaveAnswer AskSave(QWidget*, const QString& text, const QString& informative) override
    {
        questions << text;
        questionTitles << QStringLiteral("Confirm");
        saveQuestions << text;
        saveReasons << informative;
        return NextAnswer(text);
    }

    // Save's own question, answered as Confirm.
    bool ConfirmSave(QWidget* parent, const QString& text, const QString& informative) override
    {
        saveReasons << informative;
        // The text goes to questions but not to saveQuestions, which holds only what AskSave
        // asked.
        return Confirm(parent, text);
    }

    bool OfferReadOnly(QWidget*, const QString& text) override
    {
        questions << text;
        readOnlyOffers << text;
        return NextAnswer(text) == SaveAnswer::Yes;
    }

    // Never fails the test by itself; a test that expects no message has to check the list.
    void Warning(QWidget*, const QString& text) override { warnings << text; }
    void Error(QWidget*, const QString& text) override { errors << text; }

    std::optional<QString> GoToKey(QWidget*, const QString& lastKey) override
    {
        keyRequests << lastKey;
        if (keys_.empty()) {
            ADD_FAILURE() << "unexpected go-to-key box";
            return std::nullopt;
        }
        auto answer = keys_.front();
        keys_.pop_front();
        return answer;
    }

    void AnswerGlossaryTerm(const TGlossaryTermFields& fields) { glossaryTerms_.push_back(fields); }
    void CancelGlossaryTerm() { glossaryTerms_.push_back(std::nullopt); }

    std::optional<TGlossaryTermFields> GlossaryTerm(QWidget*, const TGlossaryTermFields& shown) override
    {
        glossaryTermRequests.push_back(shown);
        if (glossaryTerms_.empty()) {
            ADD_FAILURE() << "unexpected glossary term box";
            return std::nullopt;
        }
        auto answer = glossaryTerms_.front();
        glossaryTerms_.pop_front();
        return answer;
    }

    // The language chooser and the memory's file dialog, answered in turn from one script.
    void AnswerChoice(const std::optional<QString>& answer) { choices_.push_back(answer); }
    std::optional<QString> ChooseItem(QWidget*, const QString&, const QString& label, const QStringList& items,
                                      int) override
    {
        // The label isn't recorded; it only names the dialog in the failure message.
        choiceItems.push_back(items);
        return NextChoice(label);
    }
    std::optional<QString> MemoryFile(QWidget*, const QString& current) override
    {
        memoryFileRequests << current;
        return NextChoice(QStringLiteral("memory file"));
    }

    // False when a queued answer was never used, meaning an expected dialog didn't open. The
    // opposite case, a dialog without an answer, has already failed the test.
    bool AllAnswered() const
    {
        return opens_.empty() && confirms_.empty() && keys_.empty() && exchanges_.empty() && glossaryTerms_.empty() &&
               choices_.empty();
    }

    std::vector<TOpenRequest> openRequests;
    std::vector<TExchangeRequest> exchangeRequests;
    // Can be shorter than saveReasons, so the same index in both may belong to different
    // questions.
    QStringList saveQuestions;
    // The informative line of each save question, Save's own included.
    QStringList saveReasons;
    QStringList readOnlyOffers;
    QStringList questions;
    // Read-only offers add to questions but not here.
    QStringList questionTitles;
    QStringList riskQuestions;
    QStringList warnings;
    QStringList errors;
    // The last key each go-to-key box showed.
    QStringList keyRequests;
    // What each glossary term box showed.
    std::vector<TGlossaryTermFields> glossaryTermRequests;
    std::vector<QStringList> choiceItems;
    QStringList memoryFileRequests;

private:
    std::optional<QString> NextChoice(const QString& what)
    {
        if (choices_.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << what.toStdString();
            return std::nullopt;
        }
        auto answer = choices_.front();
        choices_.pop_front();
        return answer;
    }
    SaveAnswer NextAnswer(const QString& text)
    {
        if (confirms_.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            // Cancel makes the yes-or-no questions return false.
            return SaveAnswer::Cancel;
        }
        const SaveAnswer answer = confirms_.front();
        confirms_.pop_front();
        return answer;
    }

    // Filled at the back, taken from the front; nullopt stands for a cancelled dialog.
    std::deque<std::optional<TOpenAnswer>> opens_;
    // No optional needed, as SaveAnswer has its own Cancel.
    std::deque<SaveAnswer> confirms_;
    std::deque<std::optional<QString>> keys_;
    std::deque<std::optional<TOpenAnswer>> exchanges_;
    std::deque<std::optional<TGlossaryTermFields>> glossaryTerms_;
    std::deque<std::optional<QString>> choices_;
};

}  // namespace glossator::ui::testing
