// Mutation fuzzing of every record decoder and every path that reads the data files (the journal
// of an interrupted change included): valid files are damaged by bit flips, odd bytes and
// numbers, cut short, lengthened, and their records repeated, dropped and swapped; the sanitizers
// of the test build catch any out-of-range access, and the decoders must give back the bytes they
// were given.
//
// ./test runs a short sample of each target. TALLYARD_FUZZ_INPUTS=n runs n inputs per target,
// TALLYARD_FUZZ_SECONDS=s stops each target after s seconds even when it has run fewer,
// TALLYARD_FUZZ_SEED picks another sequence (see README).

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "entry/EntryShared.h"
#include "entry/GameForm.h"
#include "entry/GameList.h"
#include "entry/GameRules.h"
#include "entry/PlayLines.h"
#include "entry/PlayerResults.h"
#include "shell/RosterData.h"
#include "shell/Startup.h"
#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/FaultyCalls.h"
#include "support/Fixtures.h"
#include "support/Season.h"

namespace {

constexpr int kTeam = 3;

// Answers every question as a user leaving would, and ends the program by an exception.
class QuietHost : public Host {
  public:
    Answer Ask(const Message& message) override {
        switch (message.Buttons) {
            case MsgButtons::OK:
                return Answer::OK;
            case MsgButtons::YesNo:
                return Answer::No;
            default:
                return Answer::Cancel;
        }
    }
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}
    [[noreturn]] void EndProgram(int status) override { throw ProgramEnded{status}; }
};

// Damages a valid file in one to four ways.
class Mutator {
  public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    Bytes Mutate(Bytes bytes, std::size_t recordLength) {
        const int steps = Pick(1, 4);
        for (int i = 0; i < steps; ++i)
            Step(bytes, recordLength);
        return bytes;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    std::size_t At(const Bytes& bytes) {
        return static_cast<std::size_t>(Pick(0, static_cast<int>(bytes.size()) - 1));
    }

    void Step(Bytes& bytes, std::size_t length) {
        static const std::uint8_t kBytes[] = {0,   1,   ' ', '0', '1', '7',  '8',  '9',  'A', 'D',
                                              'I', 'K', 'P', 'T', 'Y', 0x7F, 0x80, 0xFF, '-', '.'};
        static const std::int16_t kNumbers[] = {0,  1,   -1,  2,   7,     8,      31,    32, 98,
                                                99, 100, 101, 255, 32767, -32768, 16384, 400};
        const std::size_t records = bytes.size() / length;
        switch (Pick(0, 8)) {
            case 0:
                if (!bytes.empty()) bytes[At(bytes)] ^= static_cast<std::uint8_t>(1 << Pick(0, 7));
                break;
            case 1:
                if (!bytes.empty())
                    bytes[At(bytes)] = kBytes[Pick(0, static_cast<int>(std::size(kBytes)) - 1)];
                break;
            case 2:
                if (bytes.size() >= 2) {
                    const std::size_t at = std::min(At(bytes), bytes.size() - 2);
                    PutI16(bytes.data(), at,
                           kNumbers[Pick(0, static_cast<int>(std::size(kNumbers)) - 1)]);
                }
                break;
            case 3:  // a number field at the start of a record
                if (records > 0) {
                    const std::size_t at =
                        static_cast<std::size_t>(Pick(0, static_cast<int>(records) - 1)) * length +
                        static_cast<std::size_t>(Pick(0, 3)) * 2;
                    PutI16(bytes.data(), std::min(at, bytes.size() - 2),
                           kNumbers[Pick(0, static_cast<int>(std::size(kNumbers)) - 1)]);
                }
                break;
            case 4:  // cut short
                bytes.resize(bytes.empty() ? 0 : At(bytes));
                break;
            case 5: {  // lengthened by odd bytes
                const int more = Pick(1, static_cast<int>(length) * 2);
                for (int i = 0; i < more; ++i)
                    bytes.push_back(static_cast<std::uint8_t>(Pick(0, 255)));
                break;
            }
            case 6:  // a record repeated
                if (records > 0) {
                    const std::size_t r =
                        static_cast<std::size_t>(Pick(0, static_cast<int>(records) - 1));
                    const Bytes copy(bytes.begin() + static_cast<std::ptrdiff_t>(r * length),
                                     bytes.begin() + static_cast<std::ptrdiff_t>((r + 1) * length));
                    bytes.insert(
                        bytes.begin() + static_cast<std::ptrdiff_t>(At(bytes) / length * length),
                        copy.begin(), copy.end());
                }
                break;
            case 7:  // a record dropped
                if (records > 0) {
                    const std::size_t r =
                        static_cast<std::size_t>(Pick(0, static_cast<int>(records) - 1));
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(r * length),
                                bytes.begin() + static_cast<std::ptrdiff_t>((r + 1) * length));
                }
                break;
            default:  // two records swapped
                if (records > 1) {
                    const auto a = static_cast<std::size_t>(Pick(0, static_cast<int>(records) - 1));
                    const auto b = static_cast<std::size_t>(Pick(0, static_cast<int>(records) - 1));
                    if (a == b) break;
                    std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(a * length),
                                     bytes.begin() + static_cast<std::ptrdiff_t>((a + 1) * length),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(b * length));
                }
                break;
        }
    }

    std::mt19937_64 random_;
};

// A decoder target: a record image of the type's length decodes, and encodes back to itself.
template <class R>
void DecodeRoundTrip(const Bytes& input, std::size_t length) {
    Bytes image = input;
    image.resize(length, ' ');
    R record;
    Decode(image.data(), record);
    Bytes again(length, 0);
    Encode(record, again.data());
    if (again != image) throw std::runtime_error("a decoded record does not encode to its bytes");
}

struct Target {
    std::string Name;
    std::size_t RecordLength;     // the unit of the record mutations
    std::function<Bytes()> Seed;  // a valid input
    std::function<void(const Bytes&)> Run;
};

const SeasonFiles& Season() {
    static const SeasonFiles season = MakeSeason(kTeam, 8, 10);
    return season;
}

Bytes First(const Bytes& content, std::size_t length) {
    return Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(length));
}

// The fuzzed files lie in a folder of their own, in memory where the machine allows.
class FuzzTest : public StoreTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        SetHost(&quiet_);
        SetSystemCalls(&noFlush_);
        ::setenv("XDG_CONFIG_HOME", (folder_.Path() + "config").c_str(), 1);
        std::filesystem::create_directories(folder_.Path() + "config/tallyard");
    }
    void TearDown() override {
        SetSystemCalls(nullptr);
        StoreTest::TearDown();
    }

    std::string Data() const { return folder_.Path(); }
    std::string File(const char* kind) const {
        return Data() + "QZ" + kind + std::to_string(kTeam) + ".DAT";
    }

    // A fresh program state over the season's files, with one file replaced by the input.
    void Install(const std::string& path, const Bytes& input) {
        CloseAllFilesQuietly();
        ResetVars();
        ResetEntryVars();
        Shared& v = Vars();
        v.DataPath = Data();
        v.FormatPath = Data();
        v.GameTypeNames = {"", "League", "Playoff", "Bowl", "Scrimmage", "Tour", "Camp", "Other"};
        InstallSeason(Data(), kTeam, Season());
        WriteFileBytes(path, input);
    }

    void OpenTeam() { OpenSeasonTeam(kTeam); }

    std::vector<Target> Targets();

    QuietHost quiet_;
    FaultyCalls noFlush_;
    TempFolder folder_{true};
};

// The lines of a journal of a change of the season's games, roster and player information.
Bytes JournalBody() {
    const SeasonFiles& s = Season();
    const auto digest = [](const Bytes& bytes) {
        FileDigest d;
        d.Add(bytes.data(), bytes.size());
        char text[40];
        std::snprintf(text, sizeof text, "%zu %016llx", bytes.size(),
                      static_cast<unsigned long long>(d.Checksum));
        return std::string(text);
    };
    const std::string n = std::to_string(kTeam);
    const std::string text = "TALLYARD CHANGE 2\nR " +
                             digest(Bytes(s.Games.rbegin(), s.Games.rend())) + " K QZGS" + n +
                             ".DAT\nW " + digest(Bytes(s.Roster.rbegin(), s.Roster.rend())) + " " +
                             digest(s.Roster) + " QZPN" + n + ".DAT\nD K QZPI" + n + ".DAT\n";
    return Bytes(text.begin(), text.end());
}

std::vector<Target> FuzzTest::Targets() {
    const SeasonFiles& s = Season();
    GameRecord game;
    Decode(s.Games.data(), game);
    return {
        {"settings record", kSettingsLen, [] { return ToBytes(SettingsRecord{}, kSettingsLen); },
         [](const Bytes& in) { DecodeRoundTrip<SettingsRecord>(in, kSettingsLen); }},
        {"old settings record", kOldSettingsLen,
         [] { return ToBytes(OldSettingsRecord{}, kOldSettingsLen); },
         [](const Bytes& in) { DecodeRoundTrip<OldSettingsRecord>(in, kOldSettingsLen); }},
        {"team record", kTeamLen, [&] { return First(s.Teams, kTeamLen); },
         [](const Bytes& in) { DecodeRoundTrip<TeamRecord>(in, kTeamLen); }},
        {"roster record", kRosterLen, [&] { return First(s.Roster, kRosterLen); },
         [](const Bytes& in) { DecodeRoundTrip<RosterRecord>(in, kRosterLen); }},
        {"player information record", kPlayerInfoLen,
         [&] { return First(s.PlayerInfo, kPlayerInfoLen); },
         [](const Bytes& in) { DecodeRoundTrip<PlayerInfoRecord>(in, kPlayerInfoLen); }},
        {"game record", kGameLen, [&] { return First(s.Games, kGameLen); },
         [](const Bytes& in) { DecodeRoundTrip<GameRecord>(in, kGameLen); }},
        {"result header", 8, [&] { return First(s.Results, 8); },
         [](const Bytes& in) { DecodeRoundTrip<ResultHeader>(in, 8); }},
        {"player result record", kResultLen, [&] { return First(s.Results, kResultLen); },
         [](const Bytes& in) { DecodeRoundTrip<PlayerResultRecord>(in, kResultLen); }},
        {"kick and return record", kResultLen,
         [&] {
             // The first Kicking record of the season.
             for (std::size_t at = 0; at + kResultLen <= s.Results.size(); at += kResultLen) {
                 if (s.Results[at + kResultCategoryAt] == 'K') {
                     return Bytes(s.Results.begin() + static_cast<std::ptrdiff_t>(at),
                                  s.Results.begin() + static_cast<std::ptrdiff_t>(at + kResultLen));
                 }
             }
             return Bytes(kResultLen, ' ');
         },
         [](const Bytes& in) { DecodeRoundTrip<KickReturnRecord>(in, kResultLen); }},
        {"report format record", kReportFormatLen,
         [] { return ToBytes(ReportFormat{}, kReportFormatLen); },
         [](const Bytes& in) { DecodeRoundTrip<ReportFormat>(in, kReportFormatLen); }},
        {"start-up", kSettingsLen,
         [this] {
             SettingsRecord settings;
             settings.DataPath = Data();
             return ToBytes(settings, kSettingsLen);
         },
         [this](const Bytes& in) {
             // The folders in the settings stay the test's own: start-up creates files there.
             Bytes settings = in;
             if (settings.size() >= 619) {
                 FixedText<145> folder(Data());
                 std::copy(folder.bytes.begin(), folder.bytes.end(), settings.begin() + 329);
                 std::copy(folder.bytes.begin(), folder.bytes.end(), settings.begin() + 474);
             }
             Install(GetWindowsDir() + "CRQZ.INI", settings);
             InitProgram();
             ProgramCaption();
         }},
        {"old settings conversion", kOldSettingsLen,
         [this] {
             SettingsRecord settings;
             settings.DataPath = Data();
             return First(ToBytes(settings, kSettingsLen), kOldSettingsLen);
         },
         [this](const Bytes& in) {
             Bytes settings = in;
             settings.resize(kOldSettingsLen, ' ');  // the length that is converted
             FixedText<145> folder(Data());
             std::copy(folder.bytes.begin(), folder.bytes.end(), settings.begin() + 329);
             std::copy(folder.bytes.begin(), folder.bytes.end(), settings.begin() + 474);
             Install(GetWindowsDir() + "CRQZ.INI", settings);
             InitProgram();
         }},
        {"team list", kTeamLen, [&] { return s.Teams; },
         [this](const Bytes& in) {
             Install(Data() + "QZTEAMS.DAT", in);
             LoadTeamList();
         }},
        {"old team list", 25, [&] { return Bytes(2500, 'x'); },
         [this](const Bytes& in) {
             Bytes teams = in;
             teams.resize(2500, ' ');
             Install(Data() + "QZTEAMS.DAT", teams);
             LoadTeamList();
         }},
        {"team opening: roster", kRosterLen, [&] { return s.Roster; },
         [this](const Bytes& in) {
             Install(File("PN"), in);
             OpenTeam();
         }},
        {"team opening: older roster", 16,
         [] {
             Bytes old(16 * 12, ' ');
             for (int i = 0; i < 12; ++i)
                 PutI16(old.data(), static_cast<std::size_t>(i) * 16,
                        static_cast<std::int16_t>(i * 7 + 1));
             return old;
         },
         [this](const Bytes& in) {
             Bytes roster = in;
             if (roster.size() % kRosterLen == 0) roster.push_back(' ');  // stays the older layout
             Install(File("PN"), roster);
             OpenTeam();
         }},
        {"player information", kPlayerInfoLen, [&] { return s.PlayerInfo; },
         [this](const Bytes& in) {
             Install(File("PI"), in);
             OpenTeam();
             LoadPlayerInfo();
         }},
        {"game list", kGameLen, [&] { return s.Games; },
         [this](const Bytes& in) {
             Install(File("GS"), in);
             OpenTeam();
             const std::vector<GameLine> lines = ReadGameLines(kGamesFile);
             GameListSelection(static_cast<int>(lines.size()) / 2, static_cast<int>(lines.size()));
             for (int g = 1; g <= static_cast<int>(lines.size()) + 1; ++g) {
                 if (FindGameRecord(g) == 0) continue;
                 FormFromGame(Vars().GameBuf);
                 GameHeading('C', g);
             }
         }},
        {"results loading", kResultLen, [&] { return s.Results; },
         [this](const Bytes& in) {
             Install(File("PS"), in);
             OpenTeam();
             Shared& v = Vars();
             for (int g : {1, 3, 7}) {
                 v.CurGameNo = g;
                 v.CurGameRecNo = FindGameRecord(g);
                 v.CurrentGame = v.GameBuf;
                 IndexGameStats();
                 PlayerEntryTable entries;
                 LoadGameResults(entries);
                 PlayerTableNumbers(entries);
                 for (char category : std::string(kCategoryLetters)) {
                     BuildTeamTotals(entries, category);
                     for (int n = 1; n <= kMaxPlayerNo; ++n)
                         ShowBoxes(entries[n].Of(category), category);
                 }
                 if (g == 3) WriteGameResults(entries);
             }
         }},
        {"import source", kGameLen, [&] { return s.Games; },
         [this, game](const Bytes& in) {
             Install(Data() + "QZGS9.DAT", in);
             OpenTeam();
             Vars().TeamFileNo = "9";
             OpenDataFile(kImportGamesFile);
             for (const GameLine& line : ReadGameLines(kImportGamesFile)) {
                 GameRecord source;
                 GetImportGame(line.RecordNo, source);
                 GameFormValues form = FormFromGame(game);
                 ImportIntoForm(source, true, form);
             }
         }},
        {"change journal", 16, [&] { return JournalBody(); },
         [this, &s](const Bytes& in) {
             // A change left half done, whose journal lines are damaged but whole (the journal's
             // checksum matches them): recovery completes it, undoes it or drops it.
             Install(File("GS"), s.Games);
             const Bytes newGames(s.Games.rbegin(), s.Games.rend());
             WriteFileBytes(File("GS") + ".tmp-new", newGames);
             WriteFileBytes(File("PN") + ".tmp-new", Bytes(s.Roster.rbegin(), s.Roster.rend()));
             WriteFileBytes(File("PN") + ".tmp-old", s.Roster);
             Bytes journal = in;
             FileDigest digest;
             digest.Add(journal.data(), journal.size());
             char end[32];
             std::snprintf(end, sizeof end, "END %016llx\n",
                           static_cast<unsigned long long>(digest.Checksum));
             journal.insert(journal.end(), end, end + std::strlen(end));
             WriteFileBytes(Data() + "QZCHANGE.JNL", journal);
             RecoverFolder(Data());
         }},
    };
}

std::int64_t Setting(const char* name, std::int64_t otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoll(value) : otherwise;
}

TEST_P(FuzzTest, DamagedInputsAreHandled) {
    ASSERT_EQ(Targets().size(), 21u);
    const Target target = Targets().at(static_cast<std::size_t>(GetParam()));
    const std::int64_t inputs = Setting("TALLYARD_FUZZ_INPUTS", 150);
    const std::int64_t seconds = Setting("TALLYARD_FUZZ_SECONDS", 0);
    const auto seed = static_cast<std::uint64_t>(Setting("TALLYARD_FUZZ_SEED", 1));
    Mutator mutator(seed * 1000003u + static_cast<std::uint64_t>(GetParam()));
    const Bytes valid = target.Seed();
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    std::int64_t ended = 0;
    std::int64_t run = 0;
    for (; run < inputs; ++run) {
        if (seconds > 0 && run % 64 == 0 && std::chrono::steady_clock::now() >= deadline) break;
        const Bytes input = mutator.Mutate(valid, target.RecordLength);
        try {
            target.Run(input);
        } catch (const ProgramEnded&) {
            ++ended;  // a file error the program reports and ends on, as it should
        }
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-28s %lld inputs, %lld ended the program, %.1f s\n", target.Name.c_str(),
                static_cast<long long>(run), static_cast<long long>(ended), took);
}

std::string TargetName(const ::testing::TestParamInfo<int>& info);

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, ::testing::Range(0, 21), TargetName);

std::string TargetName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {
        "SettingsRecord",    "OldSettingsRecord", "TeamRecord",     "RosterRecord",
        "PlayerInfoRecord",  "GameRecord",        "ResultHeader",   "PlayerResultRecord",
        "KickReturnRecord",  "ReportFormat",      "StartUp",        "OldSettingsConversion",
        "TeamList",          "OldTeamList",       "RosterOpening",  "OlderRosterOpening",
        "PlayerInformation", "GameList",          "ResultsLoading", "ImportSource",
        "ChangeJournal"};
    return kNames[info.param];
}

}  // namespace
