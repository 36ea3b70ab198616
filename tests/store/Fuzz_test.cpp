// Mutation fuzzing of every record decoder and every path that reads the data files (the journal
// of an interrupted change and the record of the folders in use included): valid files are
// damaged by bit flips, odd bytes and numbers, cut short, lengthened, and their records repeated,
// dropped and swapped; the sanitizers of the test build catch any out-of-range access, the
// decoders must give back the bytes they were given, and recovery must leave every file that no
// whole journal names as it was.
//
// ./test runs a short sample of each target. TALLYARD_FUZZ_INPUTS=n runs n inputs per target,
// TALLYARD_FUZZ_SECONDS=s stops each target after s seconds even when it has run fewer,
// TALLYARD_FUZZ_SEED picks another sequence (see README). Each target prints how many inputs it
// ran and how many reached each stage of the paths it fuzzes.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <utility>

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
#include "store/FoldersInUse.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/FaultyCalls.h"
#include "support/Fixtures.h"
#include "support/Journals.h"
#include "support/RecoveryFolders.h"
#include "support/Season.h"
#include "support/WorkingNames.h"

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
    using Runner = std::function<void(const Bytes&)>;
    // A target with one valid input, or with several (each input damages one of them).
    Target(std::string name, std::size_t recordLength, std::function<Bytes()> seed, Runner run)
        : Target(std::move(name), recordLength,
                 std::function<std::vector<Bytes>()>([seed] { return std::vector<Bytes>{seed()}; }),
                 std::move(run)) {}
    Target(std::string name, std::size_t recordLength, std::function<std::vector<Bytes>()> seeds,
           Runner run)
        : Name(std::move(name)),
          RecordLength(recordLength),
          Seeds(std::move(seeds)),
          Run(std::move(run)) {}

    std::string Name;
    std::size_t RecordLength;  // the unit of the record mutations
    std::function<std::vector<Bytes>()> Seeds;
    Runner Run;
};

const SeasonFiles& Season() {
    static const SeasonFiles season = MakeSeason(kTeam, 8, 10);
    return season;
}

Bytes First(const Bytes& content, std::size_t length) {
    return Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(length));
}

// The fuzzed files lie in a folder of their own, in memory where the machine allows.
class FuzzFixture : public StoreTest {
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
    void RecoverJournal(const Bytes& input);
    std::optional<ParsedJournal> RecoverPlanted(const Bytes& journal, bool tagged,
                                                ChangeFolder kind, FolderStates* planted = nullptr);
    void StartWithRecord(const Bytes& input);

    // Counts an input that reached a stage of the path a target fuzzes.
    void Reached(const std::string& stage) {
        for (auto& [name, count] : reached_) {
            if (name == stage) {
                ++count;
                return;
            }
        }
        reached_.emplace_back(stage, 1);
    }

    QuietHost quiet_;
    FaultyCalls noFlush_;
    TempFolder folder_{true};
    LinkedChangeFolder changeFolder_{folder_.Path()};
    RecordedFolders recorded_{folder_.Path()};
    std::int64_t journalInputs_ = 0;
    std::vector<std::pair<std::string, std::int64_t>> reached_;
};

class FuzzTest : public FuzzFixture, public ::testing::WithParamInterface<int> {};

namespace fs = std::filesystem;

std::string FirstLine(const Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\n'));
}

// Recovery of the folder of a change left half done, under a damaged journal. Three inputs in four
// are sealed again (their END line gets the checksum of the damaged lines), so that the journal
// is whole and recovery completes, undoes or drops the change, or waits for a file it cannot
// reach; the rest stay as damaged as they are. Recovery as one of the program's own folders and
// as any other folder take turns, and so do a journal under the journal's first name and one under
// a tagged name beside a file of the user's under the first. Recovery changes only what the
// journal names, in either: the user's files under names like the program's temporary files
// stay, beside the journal and beside the links' targets.
void FuzzFixture::RecoverJournal(const Bytes& input) {
    const std::int64_t n = journalInputs_++;
    const bool sealed = n % 4 != 0;
    const ChangeFolder kind = n / 4 % 2 == 0 ? ChangeFolder::Other : ChangeFolder::Own;
    const bool tagged = n / 8 % 2 != 0;
    if (sealed) Reached("inputs sealed again");
    RecoverPlanted(sealed ? Resealed(input) : input, tagged, kind);
}

// Plants the folder of the change with journal (see RecoverJournal), recovers it, and throws when
// recovery changed what the journal does not name. Returns the journal as parsed; planted (when
// given) gets the folders as they were planted.
std::optional<ParsedJournal> FuzzFixture::RecoverPlanted(const Bytes& journal, bool tagged,
                                                         ChangeFolder kind, FolderStates* planted) {
    const std::string& folder = changeFolder_.Folder();
    changeFolder_.Plant();
    changeFolder_.PlantJournal(journal, tagged);
    const std::string journalPath = changeFolder_.JournalPath(tagged);
    const std::optional<ParsedJournal> parsed = ParseJournal(folder, journal);

    if (parsed) {
        Reached("whole journals: " + FirstLine(journal));
        if (tagged) Reached("whole journals under a tagged name");
        for (const ChangeStep& s : parsed->Steps) {
            const std::string base = s.Path.substr(s.Path.rfind('/') + 1);
            if ((!s.NewPath.empty() &&
                 s.NewPath.substr(s.NewPath.rfind('/') + 1) != base + ".tmp-new") ||
                (!s.OldPath.empty() &&
                 s.OldPath.substr(s.OldPath.rfind('/') + 1) != base + ".tmp-old")) {
                Reached("lines naming tagged new or old files");
            }
            if (s.Path == folder + s.Name) continue;
            Reached(CanReach(folder, s) ? "link-target lines, reachable"
                                        : "link-target lines, unreachable");
        }
        if (!parsed->Unreachable.empty()) Reached("whole journals waiting for a file");
    }

    const std::vector<std::string> folders = {folder, changeFolder_.Targets()};
    const FolderStates before = StatesOf(folders);
    if (planted) *planted = before;
    std::optional<ProgramEnded> ended;
    try {
        RecoverFolder(folder);
    } catch (const ProgramEnded& e) {
        ended = e;
    }
    const std::string changed =
        ChangesBeyond(before, StatesOf(folders), MayChange(journalPath, kind, parsed, before));
    if (!changed.empty()) {
        throw std::runtime_error(std::string("recovery in ") +
                                 (kind == ChangeFolder::Own ? "its own" : "another") +
                                 " folder changed what the journal does not name:" + changed);
    }
    if (ended) throw *ended;
    if (parsed && parsed->Unreachable.empty() && !PathExists(journalPath)) {
        Reached(parsed->Discard ? "discard journals recovered"
                                : "change journals completed or undone");
    }
    return parsed;
}

// The start-up over a damaged record of the folders in use, which names the folder of a back-up
// killed with its journal in place, a folder of the user's files without a journal, and a
// missing folder. The record may name any folder: an input that names one outside this test's
// folder (as the record is read) is not started on. Nothing in a folder without a whole journal
// changes, and the record keeps only folders that still hold a whole journal or are missing.
void FuzzFixture::StartWithRecord(const Bytes& input) {
    recorded_.Plant();
    fs::remove_all(GetWindowsDir());
    fs::create_directories(GetWindowsDir());
    SettingsRecord settings;
    settings.DataPath = Data();
    settings.FormatPath = Data();
    Install(GetWindowsDir() + "CRQZ.INI", ToBytes(settings, kSettingsLen));
    const std::string record = GetWindowsDir() + kFoldersInUseName;
    WriteFileBytes(record, input);

    const std::string root = fs::canonical(Data()).string() + "/";
    bool outside = false;
    for (const std::string& folder : FoldersInUse()) {
        if (folder == recorded_.WithJournal()) {
            Reached("folders named: the back-up's");
        } else if (folder == recorded_.UsersOnly()) {
            Reached("folders named: the user's");
        } else if (folder == recorded_.Missing()) {
            Reached("folders named: the missing one");
        } else if (folder.find('\0') == std::string::npos &&
                   fs::path(folder).lexically_normal().string().rfind(root, 0) == 0) {
            Reached("folders named: another in the test's folder");
        } else {
            outside = true;
        }
    }
    if (outside) {
        Reached("records naming a folder outside the test's: not started");
        return;
    }
    if (!FoldersInUse().empty()) Reached("records naming folders: started");

    const std::string& backup = recorded_.WithJournal();
    const std::vector<std::string> folders = {backup, recorded_.UsersOnly()};
    const FolderStates before = StatesOf(folders);
    const std::optional<ParsedJournal> journal =
        ParseJournal(backup, ReadFileBytes(backup + kJournalName));
    std::optional<ProgramEnded> ended;
    try {
        InitProgram();
    } catch (const ProgramEnded& e) {
        ended = e;
    }
    const std::string changed =
        ChangesBeyond(before, StatesOf(folders),
                      MayChange(backup + kJournalName, ChangeFolder::Other, journal, before));
    if (!changed.empty() || PathExists(recorded_.Missing())) {
        throw std::runtime_error("the start changed what no whole journal names:" + changed);
    }
    if (ended) throw *ended;
    if (!PathExists(backup + kJournalName)) Reached("back-up journals completed at the start");
    for (const std::string& folder : FoldersInUse()) {
        if (!MayHoldAChange(folder)) {
            throw std::runtime_error("the record still names " + folder);
        }
    }
    Reached(PathExists(record) ? "records kept" : "records removed");
}

std::vector<Target> FuzzFixture::Targets() {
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
        {"change journal", 16, [this] { return changeFolder_.Journals(); },
         [this](const Bytes& in) { RecoverJournal(in); }},
        {"folders in use record", 16, [this] { return recorded_.Records(); },
         [this](const Bytes& in) { StartWithRecord(in); }},
    };
}

std::int64_t Setting(const char* name, std::int64_t otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoll(value) : otherwise;
}

TEST_P(FuzzTest, DamagedInputsAreHandled) {
    ASSERT_EQ(Targets().size(), 22u);
    const Target target = Targets().at(static_cast<std::size_t>(GetParam()));
    const std::int64_t inputs = Setting("TALLYARD_FUZZ_INPUTS", 150);
    const std::int64_t seconds = Setting("TALLYARD_FUZZ_SECONDS", 0);
    const auto seed = static_cast<std::uint64_t>(Setting("TALLYARD_FUZZ_SEED", 1));
    Mutator mutator(seed * 1000003u + static_cast<std::uint64_t>(GetParam()));
    const std::vector<Bytes> seeds = target.Seeds();
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    std::int64_t ended = 0;
    std::int64_t run = 0;
    for (; run < inputs; ++run) {
        if (seconds > 0 && run % 64 == 0 && std::chrono::steady_clock::now() >= deadline) break;
        const Bytes& valid = seeds.size() == 1 ? seeds.front()
                                               : seeds[static_cast<std::size_t>(mutator.Pick(
                                                     0, static_cast<int>(seeds.size()) - 1))];
        const Bytes input = mutator.Mutate(valid, target.RecordLength);
        try {
            target.Run(input);
        } catch (const ProgramEnded&) {
            ++ended;  // a file error the program reports and ends on, as it should
        } catch (const std::exception& e) {
            FAIL() << target.Name << ", input " << run + 1 << ": " << e.what();
        }
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-28s %lld inputs, %lld ended the program, %.1f s\n", target.Name.c_str(),
                static_cast<long long>(run), static_cast<long long>(ended), took);
    for (const auto& [stage, count] : reached_)
        std::printf("    %-58s %lld\n", stage.c_str(), static_cast<long long>(count));
}

std::string TargetName(const ::testing::TestParamInfo<int>& info);

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, ::testing::Range(0, 22), TargetName);

std::string TargetName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {
        "SettingsRecord",    "OldSettingsRecord", "TeamRecord",     "RosterRecord",
        "PlayerInfoRecord",  "GameRecord",        "ResultHeader",   "PlayerResultRecord",
        "KickReturnRecord",  "ReportFormat",      "StartUp",        "OldSettingsConversion",
        "TeamList",          "OldTeamList",       "RosterOpening",  "OlderRosterOpening",
        "PlayerInformation", "GameList",          "ResultsLoading", "ImportSource",
        "ChangeJournal",     "FoldersInUseRecord"};
    return kNames[info.param];
}

// Each journal that the change-journal target damages is whole, and recovery of it as it is (under
// the journal's first name, and under a tagged one) carries it out within what it names: a change
// whose every file can be reached is completed, each file holding its new content or deleted, and
// its new and old files gone; new files only to be removed are removed, and the files beside them
// stay as they were; a journal that waits for a file stays as it was. What the journal names is
// read here from its words, not from the program's reading of it: a journal of the present
// version names its new and old files, and one of the earlier version names none (its files'
// names with ".tmp-new" and ".tmp-old" are theirs).
using JournalSeedTest = FuzzFixture;

FileDigest DigestOf(const Bytes& bytes) {
    FileDigest d;
    d.Add(bytes.data(), bytes.size());
    return d;
}

// The paths that the words of a journal name, in the folder or beside the links' targets.
std::set<std::string> NamedByWords(const Bytes& journal, const std::string& folder,
                                   const std::string& targets) {
    const bool earlier = FirstLine(journal).ends_with(" 2");
    std::istringstream words(std::string(journal.begin(), journal.end()));
    std::set<std::string> paths;
    for (std::string word; words >> word;) {
        const std::vector<std::string> places =
            word.front() == '/' ? std::vector<std::string>{word}
                                : std::vector<std::string>{folder + word, targets + word};
        for (const std::string& path : places) {
            paths.insert(path);
            if (earlier) paths.insert({path + ".tmp-new", path + ".tmp-old"});
        }
    }
    return paths;
}

TEST_F(JournalSeedTest, EachSeedIsWholeAndRecoveredWithinWhatItNames) {
    const std::vector<Bytes> seeds = changeFolder_.Journals();
    const std::vector<std::string> folders = {changeFolder_.Folder(), changeFolder_.Targets()};
    std::set<std::string> formats;
    int tagged = 0;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        for (const bool taggedJournal : {false, true}) {
            SCOPED_TRACE(FirstLine(seeds[i]) + ", journal " + std::to_string(i) +
                         (taggedJournal ? " under a tagged name" : ""));
            FolderStates planted;
            std::optional<ParsedJournal> parsed;
            try {
                parsed = RecoverPlanted(seeds[i], taggedJournal, ChangeFolder::Own, &planted);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            } catch (const ProgramEnded& e) {
                ADD_FAILURE() << "the program ended with " << e.Status;
                continue;
            }
            ASSERT_TRUE(parsed.has_value());
            formats.insert(FirstLine(seeds[i]));
            const FolderStates now = StatesOf(folders);
            const std::string journal = changeFolder_.JournalPath(taggedJournal);
            std::set<std::string> named =
                NamedByWords(seeds[i], changeFolder_.Folder(), changeFolder_.Targets());
            named.insert(journal);
            if (!planted.count(journal + ".tmp-new")) named.insert(journal + ".tmp-new");
            EXPECT_EQ(ChangesBeyond(planted, now, named), "");
            if (!parsed->Unreachable.empty()) {
                EXPECT_EQ(now, planted) << Differences(now, planted);
                continue;
            }
            EXPECT_FALSE(now.count(journal));
            for (const ChangeStep& s : parsed->Steps) {
                for (const std::string& working : {s.NewPath, s.OldPath}) {
                    if (working.empty()) continue;
                    EXPECT_FALSE(now.count(working)) << working;
                    if (!TaggedWorkingName(NameOf(working)).empty()) ++tagged;
                }
                if (parsed->Discard) {
                    EXPECT_EQ(now.at(s.Path), planted.at(s.Path)) << s.Path;
                } else if (s.Kind == StepKind::Delete) {
                    EXPECT_FALSE(now.count(s.Path)) << s.Path;
                } else {
                    EXPECT_TRUE(DigestOf(ReadFileBytes(s.Path)) == s.New) << s.Path;
                }
            }
        }
    }
    EXPECT_EQ(formats, (std::set<std::string>{"TALLYARD CHANGE 2", "TALLYARD DISCARD 2",
                                              "TALLYARD CHANGE 3", "TALLYARD DISCARD 3"}));
    EXPECT_GT(tagged, 0);
}

}  // namespace
