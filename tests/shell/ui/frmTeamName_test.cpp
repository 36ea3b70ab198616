// The team name window.

#include "shell/ui/frmTeamName.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/Ansi.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/Pastes.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

// Open drives the real window through the team menu; the other two helpers read back what it
// wrote, one from the teams file and one from the team list.
class TeamNameWindowTest : public WindowTest {
  protected:
    // Starts the program only on the first call, so every later Open in one test reuses the same
    // program and data files. Clearing the selection first leaves the given team as the only
    // selected one; the team is 1-based, so its list row is team-1. Settle lets queued events run
    // before the window is looked up.
    frmTeamName& Open(int team) {
        if (!mdi_) StartProgram();
        QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
        list->clearSelection();
        list->item(team - 1)->setSelected(true);
        mdi_->mnuTeamName->trigger();
        Settle();
        frmTeamName* f = Find<frmTeamName>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The teams file is read as 40-byte records in team order, so team 12 is bytes 440 to 479.
    Bytes TeamRecordBytes(int team) {
        const Bytes all = ReadFileBytes(Vars().DataPath + "QZTEAMS.DAT");
        return Bytes(all.begin() + (team - 1) * 40, all.begin() + team * 40);
    }
    // Text of the team's row in the team selection list, which the window's OK updates.
    QString ListedName(int team) {
        return Find<frmSelectTeam>()->lstSelectTeam->item(team - 1)->text();
    }
};

// Expected record: 40 spaces with the long name written from byte 0 and the short name from byte
// 25, matching the 25- and 10-character box limits.
Bytes TeamBytes(const std::string& longName, const std::string& shortName) {
    Bytes b = Filled(40, ' ');
    Patch(b, 0, longName);
    Patch(b, 25, shortName);
    return b;
}

// Both boxes start with the team's stored names, here the default "Team 12". While the window is
// open, every command menu of the main window is disabled.
TEST_F(TeamNameWindowTest, OpensOnTheFirstSelectedTeam) {
    frmTeamName& f = Open(12);
    EXPECT_EQ(f.windowTitle(), "Team Name");
    EXPECT_TRUE(Vars().FormLoaded[kFormTeamName]);
    EXPECT_EQ(f.txtTeamName->text(), "Team 12");
    EXPECT_EQ(f.TxtShortTeamName->text(), "Team 12");
    EXPECT_EQ(f.txtTeamName->maxLength(), 25);
    EXPECT_EQ(f.TxtShortTeamName->maxLength(), 10);
    for (QAction* menu : mdi_->CommandMenus())
        EXPECT_FALSE(menu->isEnabled());
}

// An empty long box keeps "Team 12". An empty short box takes the first ten characters of the long
// name, so the 25-letter name gives "Northfield". Blanks around typed names are trimmed. Default
// gives back "Team 12" even right after a case stored "Red Hawks". The letter é is stored as the
// single byte 0xE9.
TEST_F(TeamNameWindowTest, NamesTypedGiveTheseRecords) {
    const std::string name25 = "Northfield Valley Rangers";
    struct Case {
        QString typedLong, typedShort;
        std::string storedLong, storedShort;
        bool useDefault;
    } cases[] = {
        {"", "", "Team 12", "Team 12", false},
        {QString::fromStdString(name25), "", name25, "Northfield", false},
        {"", "Hawks", "Team 12", "Hawks", false},
        {"  Red Hawks ", " RH", "Red Hawks", "RH", false},
        {"Red Hawks", "RH", "Team 12", "Team 12", true},
        {"Caf\u00e9 Kings", "", "Caf\xE9 Kings", "Caf\xE9 Kings", false},
    };
    // The cases share one program, so each case opens on the record the previous case wrote.
    for (const Case& c : cases) {
        frmTeamName& f = Open(12);
        f.txtTeamName->setText(c.typedLong);
        f.TxtShortTeamName->setText(c.typedShort);
        (c.useDefault ? f.cmdDefault : f.cmdOK)->click();
        Settle();
        EXPECT_EQ(Find<frmTeamName>(), nullptr);
        EXPECT_FALSE(Vars().FormLoaded[kFormTeamName]);
        // Streaming the long name labels which case failed.
        EXPECT_EQ(TeamRecordBytes(12), TeamBytes(c.storedLong, c.storedShort)) << c.storedLong;
        // The shared short name is compared in its 10-character fixed form.
        EXPECT_EQ(Vars().TeamShortNames[12], FixedText<10>(c.storedShort).Str());
        EXPECT_EQ(Vars().CurrentTeamName, c.storedLong);
        // ToAnsi turns the list text back into bytes, so a name with é compares with the byte
        // string.
        EXPECT_EQ(ToAnsi(ListedName(12)), c.storedLong);
        // Closing the window enables the menus again.
        EXPECT_TRUE(mdi_->mnuTeamName->isEnabled());
    }
    // Team 11's record is untouched, so only the opened team's 40 bytes are rewritten.
    EXPECT_EQ(TeamRecordBytes(11), TeamBytes("Team 11", "Team 11"));
}

// The file is read after the window opens, so the comparison shows that Cancel writes nothing. The
// shared name and the list entry stay as they were, and the team selection window stays open.
TEST_F(TeamNameWindowTest, CancelChangesNothing) {
    frmTeamName& f = Open(4);
    const Bytes teams = ReadFileBytes(Vars().DataPath + "QZTEAMS.DAT");
    f.txtTeamName->setText("Other");
    f.TxtShortTeamName->setText("Oth");
    f.cmdCancel->click();
    Settle();
    EXPECT_EQ(Find<frmTeamName>(), nullptr);
    EXPECT_EQ(ReadFileBytes(Vars().DataPath + "QZTEAMS.DAT"), teams);
    EXPECT_EQ(Vars().TeamNames[4], FixedText<25>("Team 4").Str());
    EXPECT_EQ(ListedName(4), "Team 4");
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
}

// The teams file holds Windows-1252: a letter it lacks does not get into the boxes, typed or
// pasted, and the record holds what the boxes show.
TEST_F(TeamNameWindowTest, LettersTheTeamsFileCannotHoldStayOutOfTheNames) {
    frmTeamName& f = Open(12);
    FocusOn(f.txtTeamName);
    Press(Qt::Key_Delete);  // the name is selected
    TypeText(f.txtTeamName,
             QString::fromUtf8("Caf\u00e9 K\u0131r\u0131kkale \u05e9\u05dc\u05d5\u05dd"));
    // The dotless i and the Hebrew word are dropped as they are typed, while é and the space
    // before the Hebrew word stay. On OK that trailing space is trimmed, as the record check
    // shows.
    EXPECT_EQ(f.txtTeamName->text().toStdString(), "Caf\u00e9 Krkkale ");
    FocusOn(f.TxtShortTeamName);
    QApplication::clipboard()->setText(QString::fromUtf8("\u015eahin \u0152"));
    Press(Qt::Key_V, Qt::ControlModifier);
    // From the pasted text Ş is dropped and Œ is kept; the record below holds Œ as byte 0x8C.
    EXPECT_EQ(f.TxtShortTeamName->text().toStdString(), "ahin \u0152");
    // Return closes the window as OK does and saves both names.
    Press(Qt::Key_Return);
    Settle();
    ASSERT_EQ(Find<frmTeamName>(), nullptr);
    EXPECT_EQ(TeamRecordBytes(12), TeamBytes("Caf\xE9 Krkkale", "ahin \x8C"));
    EXPECT_EQ(ListedName(12).toStdString(), "Caf\u00e9 Krkkale");
}

// A spreadsheet's cell copied ends in a line end, and its cells are parted by tabs; a text copied
// elsewhere may hold control characters, U+0080 to U+009F among them (the five bytes Windows-1252
// leaves undefined are read as five of them). Pasted into the names by any way of pasting, the
// record and the team list hold the names on one line, with no control character.
TEST_F(TeamNameWindowTest, PastedTextGivesNamesWithoutControlCharacters) {
    struct Case {
        const char* Name;
        QString Long, Short;  // pasted
        std::string StoredLong, StoredShort;
    };
    const Case cases[] = {
        {"spreadsheet cells", "Alder Bay Hawks\n", "AB\tHawks\r\n", "Alder Bay Hawks", "AB Hawks"},
        {"C1 control characters", QString::fromUtf8("Hawks\u0081Bay\u009D"),
         QString::fromUtf8("\u0090A\u008DB\u008F\u0080"), "HawksBay", "AB"},
    };
    for (const Case& c : cases) {
        for (const PasteRoute& route : PasteRoutes()) {
            SCOPED_TRACE(std::string(c.Name) + ", " + route.Name);
            // The middle-button route pastes the selection clipboard, so it is skipped where the
            // platform has none.
            if (std::string(route.Name) == "middle button" &&
                !QApplication::clipboard()->supportsSelection()) {
                continue;
            }
            frmTeamName& f = Open(12);
            // Each box is emptied with select-all and Delete before pasting, so the result holds
            // only the pasted text.
            for (const auto& [box, pasted] :
                 {std::pair{f.txtTeamName, c.Long}, std::pair{f.TxtShortTeamName, c.Short}}) {
                Click(box);
                Press(Qt::Key_A, Qt::ControlModifier);
                Press(Qt::Key_Delete);
                PutOnClipboard(TextClipboard(pasted));
                route.Paste(box);
            }
            EXPECT_EQ(f.txtTeamName->text().toStdString(), c.StoredLong);
            EXPECT_EQ(f.TxtShortTeamName->text().toStdString(), c.StoredShort);
            FocusOn(f.txtTeamName);
            Press(Qt::Key_Return);
            Settle();
            ASSERT_EQ(Find<frmTeamName>(), nullptr);
            EXPECT_EQ(TeamRecordBytes(12), TeamBytes(c.StoredLong, c.StoredShort));
            EXPECT_EQ(ListedName(12).toStdString(), c.StoredLong);
            const Bytes teams = ReadFileBytes(Vars().DataPath + "QZTEAMS.DAT");
            // Every byte of the whole file is checked, not only team 12's record.
            for (std::size_t i = 0; i < teams.size(); ++i) {
                const unsigned byte = teams[i];
                EXPECT_FALSE(byte < 0x20 || (byte >= 0x80 && byte <= 0x9F))
                    << "byte " << i << ": " << byte;
            }
        }
    }
}

// A name the teams file holds with a byte that Windows-1252 leaves undefined is shown with the
// character that byte is read as, and stays as it is when the window closes with OK.
TEST_F(TeamNameWindowTest, ANameWithAnUndefinedByteStaysAsTheFileHoldsIt) {
    // The program is started here so the shared names can be set before Open, which then does not
    // start it again.
    StartProgram();
    // The literal is split after \x81 because a following hex digit such as B would be read as
    // part of the escape.
    Vars().TeamNames[12] = FixedText<25>(
                               "Hawks\x81"
                               "Bay\x9D")
                               .Str();
    Vars().TeamShortNames[12] = FixedText<10>("H\x8D\x8F\x90").Str();
    frmTeamName& f = Open(12);
    // Each of these bytes shows as the control character of the same value, for example 0x81 as
    // U+0081.
    EXPECT_EQ(f.txtTeamName->text().toStdString(), "Hawks\u0081Bay\u009D");
    EXPECT_EQ(f.TxtShortTeamName->text().toStdString(), "H\u008D\u008F\u0090");
    Press(Qt::Key_Return);
    Settle();
    ASSERT_EQ(Find<frmTeamName>(), nullptr);
    // OK writes the same bytes back, although pasting such characters removes them.
    EXPECT_EQ(TeamRecordBytes(12), TeamBytes("Hawks\x81"
                                             "Bay\x9D",
                                             "H\x8D\x8F\x90"));
}

}  // namespace
