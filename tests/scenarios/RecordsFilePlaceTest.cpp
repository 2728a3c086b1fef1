// The records file from outside the program, as a player's system has it: a program folder
// that cannot be written, and a named pipe where the file should be.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mero::scenario {
namespace {

namespace fs = std::filesystem;

constexpr uid_t NobodyId = 65534;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "mero-place-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
        fs::permissions(path_, fs::perms(0755));
    }
    ~ScratchFolder() {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

struct DriverRun {
    std::string output;
    int status = -1; // exit status; -1 when the driver did not exit by itself
};

// The script driver on a script, with XDG_DATA_HOME set; as the user nobody when the test
// runs as the superuser, whom no folder permission would stop. Ended after a minute, so a
// driver that waits for ever fails the test instead of hanging it.
DriverRun runDriverOn(const std::string& script, const std::string& programFolder,
                      const std::string& dataHome, bool unprivileged) {
    std::string driver = MERO_SCRIPT_DRIVER;
    if (unprivileged) {
        // The build may lie in a folder only its owner can enter (a fresh clone in a private
        // temporary folder): the user nobody runs a copy beside the program folder.
        const std::string copy =
            (fs::path(programFolder).parent_path() / "merovantile-script").string();
        fs::copy_file(driver, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms(0755));
        driver = copy;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) {
            ::_exit(120);
        }
        ::alarm(60);
        ::execl(driver.c_str(), driver.c_str(), "--dir", programFolder.c_str(), script.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(121);
    }
    ::close(pipeEnds[1]);
    DriverRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) {
            run.output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    return run;
}

std::string writeScript(const ScratchFolder& folder, const std::string& text) {
    const std::string path = folder / "script";
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms(0644));
    return path;
}

TEST(RecordsFilePlace, AProgramFolderThatCannotBeWrittenSendsTheRecordsToTheDataFolder) {
    ScratchFolder scratch;
    const std::string program = scratch / "program";
    const std::string dataHome = scratch / "data";
    fs::create_directory(program);
    fs::permissions(program, fs::perms(0555));
    fs::create_directory(dataHome);
    fs::permissions(dataHome, fs::perms(0777));
    const std::string script = writeScript(scratch, "command 124\nexit\n");

    const DriverRun run = runDriverOn(script, program, dataHome, true);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("messagebox"), std::string::npos) << run.output;
    std::ifstream file(dataHome + "/merovantile/MEROPAT.DAT", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_EQ(bytes.size(), 392u);
    EXPECT_EQ(bytes[98], 2) << "Hard";
    EXPECT_FALSE(fs::exists(program + "/MEROPAT.DAT"));
}

TEST(RecordsFilePlace, ANamedPipeForTheFileBlocksNeitherTheStartNorTheExit) {
    ScratchFolder scratch;
    const std::string program = scratch / "program";
    fs::create_directory(program);
    ASSERT_EQ(::mkfifo((program + "/MEROPAT.DAT").c_str(), 0600), 0);
    const std::string script = writeScript(scratch, "command 124\nanswer OK\nexit\n");

    const DriverRun run = runDriverOn(script, program, scratch / "data", false);
    ASSERT_EQ(run.status, 0) << run.output;
    // The defaults were played, and Exit told the player why nothing was saved.
    EXPECT_NE(run.output.find("menu 122 checked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("messagebox \"Merovantile Solitaire\" \"Your options and "
                              "statistics could not be saved.\\n\\n" +
                              program + "/MEROPAT.DAT is not a plain file"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::is_fifo(program + "/MEROPAT.DAT"));
}

} // namespace
} // namespace mero::scenario
