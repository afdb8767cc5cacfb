// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The engine as a child process on a POSIX system: no shell between, each
// deck and report in a private temporary folder removed afterwards.

#include "engine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace razu::model {

namespace {

// The package that holds the engine on Debian and its derivatives.
constexpr const char* kPackageHint =
    "install the nec2c package (sudo apt install nec2c), or name an engine in RAZU_NEC2C";

// A folder only this user can read, removed with what it holds.
class PrivateFolder
{
public:
    PrivateFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/razu-model-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw EngineError("Cannot make a temporary folder for the engine: " +
                              std::string(std::strerror(errno)) + ".");
        m_path = pattern;
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder()
    {
        for (const std::string& file : m_files)
            unlink(file.c_str());
        rmdir(m_path.c_str());
    }

    // A file of the folder, removed with it.
    std::string File(const std::string& name)
    {
        m_files.push_back(m_path + "/" + name);
        return m_files.back();
    }

private:
    std::string m_path;
    std::vector<std::string> m_files;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The last line of what the engine said, for a message.
std::string LastLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    const std::size_t start = text.find_last_of('\n');
    text = start == std::string::npos ? text : text.substr(start + 1);
    if (text.size() > 200)
        text = text.substr(0, 200) + "...";
    return text;
}

struct Child
{
    pid_t pid = -1;
    std::string report, errors;
};

// Starts the program with its arguments, its standard output and error
// into `output`.
Child Spawn(const std::string& program, std::vector<std::string> arguments, const std::string& output)
{
    Child child;
    child.errors = output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int status = posix_spawnp(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status == ENOENT)
        throw EngineError("The NEC-2 engine " + program + " is not installed: " + kPackageHint + ".");
    if (status != 0)
        throw EngineError("Cannot run the NEC-2 engine " + program + ": " +
                          std::string(std::strerror(status)) + ".");
    return child;
}

// Writes the deck and starts the engine on it; nec2c's progress on its
// standard output goes with its errors.
Child Start(const std::string& program, PrivateFolder& folder, std::size_t index,
            const std::string& deck)
{
    const std::string name = "deck" + std::to_string(index);
    const std::string deckPath = folder.File(name + ".nec");
    const std::string reportPath = folder.File(name + ".out");
    const std::string errorsPath = folder.File(name + ".err");
    {
        std::ofstream file(deckPath, std::ios::binary);
        file << deck;
        if (!file.flush())
            throw EngineError("Cannot write the engine's deck in the temporary folder.");
    }
    Child child = Spawn(program, {"-i", deckPath, "-o", reportPath}, errorsPath);
    child.report = reportPath;
    return child;
}

// Waits for the child; the message of its failure, or empty.
std::string Finish(const std::string& program, Child& child)
{
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0)
        if (errno != EINTR)
            return "Lost the NEC-2 engine " + program + ": " + std::strerror(errno) + ".";
    child.pid = -1;
    if (WIFSIGNALED(status))
        return "The NEC-2 engine " + program + " was ended by signal " +
               std::to_string(WTERMSIG(status)) + ".";
    // A C library that reports a failed exec only through the child ends
    // it with 127.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return "The NEC-2 engine " + program + " is not installed: " + kPackageHint + ".";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // nec2c writes its reason at the end of its report.
        std::string said = LastLine(ReadFile(child.errors));
        if (said.empty() && !child.report.empty())
            said = LastLine(ReadFile(child.report));
        const std::size_t start = said.find_first_not_of(' ');
        said = start == std::string::npos ? "" : said.substr(start);
        return "The NEC-2 engine " + program + " failed (exit status " +
               std::to_string(WEXITSTATUS(status)) + ")" + (said.empty() ? "" : ": " + said) + ".";
    }
    return {};
}

} // namespace

std::string EngineVersion()
{
    const std::string program = EngineProgram();
    PrivateFolder folder;
    Child child = Spawn(program, {"-v"}, folder.File("version"));
    const std::string failure = Finish(program, child);
    if (!failure.empty())
        throw EngineError(failure);
    std::string version = ReadFile(child.errors);
    version = version.substr(0, version.find('\n'));
    while (!version.empty() && (version.back() == '\r' || version.back() == ' '))
        version.pop_back();
    if (version.empty() || version.size() > 80)
        throw EngineError("The NEC-2 engine " + program + " does not give its version (-v).");
    return version;
}

std::string EngineProgram()
{
    const char* named = std::getenv("RAZU_NEC2C");
    return named && *named ? named : "nec2c";
}

std::vector<std::string> RunEngine(const std::vector<std::string>& decks)
{
    const std::string program = EngineProgram();
    PrivateFolder folder;
    std::vector<Child> children;
    std::string failure;
    for (std::size_t i = 0; i < decks.size() && failure.empty(); ++i) {
        try {
            children.push_back(Start(program, folder, i, decks[i]));
        } catch (const EngineError& error) {
            failure = error.what();
        }
    }
    // Every child started is waited for before the folder goes.
    for (Child& child : children) {
        std::string message = Finish(program, child);
        if (failure.empty())
            failure = std::move(message);
    }
    if (!failure.empty())
        throw EngineError(failure);
    std::vector<std::string> reports;
    for (const Child& child : children)
        reports.push_back(ReadFile(child.report));
    return reports;
}

} // namespace razu::model
