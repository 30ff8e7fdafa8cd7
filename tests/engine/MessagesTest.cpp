/*
 * Checks how failures become messages for the user. ErrorText passes on a finished message or
 * builds one from an EngineError; ShowMessage splits off the leading letter and hyphen, picks icon
 * and title by the letter and hands the rest to the presenter, here a recorder.
 */
#include <gtest/gtest.h>

#include "Common.h"
#include "EngineError.h"
#include "MessageRecorder.h"

TEST(ErrorTextTest, PassesAMessageThroughWhetherOrNotAFailureIsPending)
{
    const EngineError failure(13, "S", "D");
    EXPECT_EQ(ErrorText("E-Please specify the name of the race", "Main.Load"),
              "E-Please specify the name of the race");
    EXPECT_EQ(ErrorText("E-Please specify the name of the race", "Main.Load", &failure),
              "E-Please specify the name of the race");
    EXPECT_EQ(ErrorText("", "GetSetting"), "");
}

TEST(ErrorTextTest, BuildsTheUnexpectedFailureText)
{
    // A number that isn't negative gets a blank in place of the sign, hence two spaces before 13
    // and one before -5. Number 0 means no failure and gives an empty text.
    const struct
    {
        int number;
        QString expected;
    } cases[] = {
        {13, "C-Error  13 raised by S in GetYears\rD"},
        {3021, "C-Error  3021 raised by S in GetYears\rD"},
        {-5, "C-Error -5 raised by S in GetYears\rD"},
        {0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const EngineError failure(c.number, "S", "D");
        EXPECT_EQ(ErrorText("", "GetYears", &failure), c.expected);
    }
}

TEST(ShowMessageTest, ChoosesIconAndTitleByTheFirstLetter)
{
    MessageRecorder recorder;
    SetMessagePresenter(&recorder);
    // The letter is matched by case, so "c" is not critical, and a lone "I" still shows an empty
    // box.
    const struct
    {
        QVariant message;
        MessageIcon icon;
        QString title;
        QString text;
    } cases[] = {
        {"I-There are no classes in this series", MessageIcon::Information, "Information",
         "There are no classes in this series"},
        {"X-Please first select or create a series", MessageIcon::Exclamation, "Error",
         "Please first select or create a series"},
        {"C-Error  13 raised by S in T\rD", MessageIcon::Critical, "Error",
         "Error  13 raised by S in T\rD"},
        {"c-lower case", MessageIcon::Exclamation, "Error", "lower case"},
        {"E-Bad", MessageIcon::Exclamation, "Error", "Bad"},
        {"I", MessageIcon::Information, "Information", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toString().toStdString());
        recorder.shown.clear();
        ShowMessage(c.message);
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].icon, c.icon);
        EXPECT_EQ(recorder.shown[0].title, c.title);
        EXPECT_EQ(recorder.shown[0].text, c.text);
    }
    recorder.shown.clear();
    // Null and empty messages show nothing, so a successful call's result can be passed straight
    // in.
    ShowMessage(QVariant());
    ShowMessage(QVariant(QString()));
    ShowMessage(QString(""));
    EXPECT_TRUE(recorder.shown.empty());
    // The recorder is local, so its pointer must be withdrawn before it is destroyed.
    SetMessagePresenter(nullptr);
}
