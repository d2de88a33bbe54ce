/*
 * Runs a script against the app and turns the outcome into an exit status. Static DriveCommand and
 * DriveCondition objects fill two lookup tables; Driver::run parses the whole script against the
 * command table, then executes it line by line until a command fails or an error is logged. Both
 * outcomes pass through finish, which shuts the app down and prints the verdict. The constructor
 * puts the data folder, log sink and URL opener in place before it builds the App, and the
 * destructor undoes them after the App is gone.
 */
#include "platform/device/drive.h"
#include "platform/device/url_opener.h"

#include "platform/device/log.h"

#include <unistd.h>
#include <cmath>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace zx {
namespace {

// A function-local static, because commands register from static initialisers in several source
// files, whose order is not fixed; the table is built on first use. std::less<> lets find take a
// string_view without building a string.
std::map<std::string, DriveCommand, std::less<>>& commands() {
    static std::map<std::string, DriveCommand, std::less<>> table;
    return table;
}

std::map<std::string, DriveCondition, std::less<>>& conditions() {
    static std::map<std::string, DriveCondition, std::less<>> table;
    return table;
}

std::filesystem::path makeTempFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real folder
    // name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zorbix-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw AppError("cannot make a temporary data folder");
    return pattern;
}

}  // namespace

std::string DriveLine::text() const {
    std::string s;
    for (const auto& w : words) {
        if (!s.empty()) s += ' ';
        // Words with a space get their quotes back, so messages show the line much as the script
        // has it.
        s += w.find(' ') == std::string::npos ? w : '"' + w + '"';
    }
    return s;
}

DriveScript parseDriveScript(std::string_view text) {
    DriveScript script;
    int number = 0;
    // The test on number lets an empty script through once; its single row has no words, so the
    // result is no lines and no error.
    while (!text.empty() || number == 0) {
        const size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        DriveLine line{number, {}};
        std::string word;
        bool inWord = false, quoted = false;
        for (char c : row) {
            if (quoted) {
                if (c == '"')
                    quoted = false;
                else
                    word += c;
                continue;
            }
            // Tested only outside quotes, so a quoted # is plain text. A word begun before the #
            // is still kept, by the push after the loop.
            if (c == '#') break;
            if (c == '"') {
                // A quote changes the mode but does not end the word: a"b c"d gives the one word
                // ab cd. Setting inWord makes "" count as an empty argument.
                quoted = inWord = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) line.words.push_back(std::move(word));
                // A moved-from string has no specified content, so it is cleared before the next
                // word.
                word.clear();
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        if (quoted) {
            script.error = fmt::format("line {}: a quote is not closed", number);
            return script;
        }
        if (inWord) line.words.push_back(std::move(word));
        if (line.words.empty()) continue;
        // Names and argument counts are checked while parsing, so a typo on the last line fails
        // the script before its first command runs.
        const DriveCommand* command = DriveCommand::find(line.words.front());
        const int args = int(line.words.size()) - 1;
        if (!command) {
            script.error = fmt::format("line {}: unknown command {}", number, line.words.front());
            return script;
        }
        if (args < command->minArgs || args > command->maxArgs) {
            script.error =
                fmt::format("line {}: {}: usage: {}", number, line.text(), command->usage);
            return script;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

DriveCommand::DriveCommand(std::string name_, std::string usage_, int min, int max, Run run_)
    : name(std::move(name_)),
      usage(std::move(usage_)),
      minArgs(min),
      maxArgs(max),
      run(std::move(run_)) {
    // The table keeps its own copy, and find returns a pointer to that copy. A later registration
    // under the same name replaces the earlier one.
    commands().insert_or_assign(name, *this);
}

const DriveCommand* DriveCommand::find(std::string_view name) {
    auto it = commands().find(name);
    return it == commands().end() ? nullptr : &it->second;
}

DriveCondition::DriveCondition(std::string kind_, Holds holds_)
    : kind(std::move(kind_)), holds(std::move(holds_)) {
    conditions().insert_or_assign(kind, *this);
}

const DriveCondition* DriveCondition::find(std::string_view kind) {
    auto it = conditions().find(kind);
    return it == conditions().end() ? nullptr : &it->second;
}

std::optional<double> driveNumber(std::string_view word) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "10s" stops at the s and gives nullopt. A minus sign is
    // accepted, so callers check the range themselves.
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

Driver::Driver(DriveOptions options, GameInfo game, std::ostream& out) : out_(out) {
    if (options.app.dataDir.empty()) {
        tempData_ = makeTempFolder();
        options.app.dataDir = tempData_.string();
    }
    log::resetErrorCount();
    // The sink captures this, so it must be removed before the Driver goes away.
    logSink_ = log::addSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && firstError_.empty()) firstError_ = std::string(text);
    });
    // A headless run opens no browser.
    setUrlOpener([](const std::string&) {
        log::info("a page would open in the browser");
        return true;
    });
    app_ = std::make_unique<App>(std::move(options.app), std::move(game));
}

Driver::~Driver() {
    // The App goes first, while the sink still records its errors and its data folder still
    // exists. After finish the pointer is already null and this does nothing.
    app_.reset();
    log::removeSink(logSink_);
    setUrlOpener({});
    std::error_code ec;
    // tempData_ is set only for a folder made here, so a data folder given by the caller is left
    // alone. The error code keeps a failed removal from throwing out of the destructor.
    if (!tempData_.empty()) std::filesystem::remove_all(tempData_, ec);
}

void Driver::kill() {
    out_ << "killed" << std::endl;
    std::error_code ec;
    // _exit runs no destructors, so the temporary folder has to be removed here; for the same
    // reason the line above flushes the output itself.
    if (!tempData_.empty()) std::filesystem::remove_all(tempData_, ec);
    _exit(0);
}

void Driver::runFrames(long long frames) {
    for (long long i = 0; i < frames && app_->running(); ++i) {
        app_->pumpEvents();
        app_->frame();
    }
}

DriveResult Driver::runUntil(const std::function<bool()>& holds, double limit,
                             std::string_view what) {
    // With frames of 1/60 s, a limit of 2 would give 120 frames and 121 checks, the last one after
    // the final frame. A limit of 0 checks once and runs no frame.
    const long long frames = std::llround(limit / Time::kFrame);
    for (long long i = 0; i <= frames; ++i) {
        // Asked before the running test, so a condition met on the very frame that quits the game
        // still counts.
        if (holds()) return {};
        if (!app_->running()) return DriveResult::fail("the game quit");
        if (i < frames) runFrames(1);
    }
    return DriveResult::fail(fmt::format("{} did not happen within {} s", what, limit));
}

DriveResult Driver::execute(const DriveLine& line) {
    if (!app_->running()) return DriveResult::fail("the game has quit");
    // Not null for lines from parseDriveScript, which keeps only commands it has found.
    const DriveCommand* command = DriveCommand::find(line.words.front());
    const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
    DriveResult result;
    try {
        result = command->run(*this, args);
    } catch (const std::exception& e) {
        result = DriveResult::fail(e.what());
    }
    return result;
}

int Driver::run(std::string_view text, std::string_view source) {
    const DriveScript script = parseDriveScript(text);
    if (!script.error.empty()) return finish(fmt::format("{}: {}", source, script.error), 0);
    int done = 0;
    for (const DriveLine& line : script.lines) {
        // Counted afresh for each line, so a command that reports success still fails the script
        // if an error was logged while it ran.
        const int errorsBefore = log::errorCount();
        const DriveResult result = execute(line);
        if (!result.ok())
            return finish(
                fmt::format("{}:{}: {}: {}", source, line.number, line.text(), result.error), done);
        if (log::errorCount() > errorsBefore)
            return finish(fmt::format("{}:{}: {}: an error was logged: {}", source, line.number,
                                      line.text(), firstError_),
                          done);
        ++done;
    }
    return finish("", done);
}

int Driver::finish(const std::string& failure, int commands) {
    // The end of the script quits as a player would; what goes wrong on the way out counts too.
    const int errorsBefore = log::errorCount();
    // This leaves app_ null, so a Driver can run only one script.
    app_->quit();
    app_.reset();
    std::string verdict = failure;
    if (verdict.empty() && log::errorCount() > errorsBefore)
        verdict = fmt::format("an error was logged while quitting: {}", firstError_);
    if (!verdict.empty()) {
        out_ << "FAILED: " << verdict << std::endl;
        return 1;
    }
    out_ << "ok: " << commands << (commands == 1 ? " command" : " commands") << std::endl;
    return 0;
}

}  // namespace zx
