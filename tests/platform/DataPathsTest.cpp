// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "TestWav.h"
#include "platform/DataPaths.h"
#include "platform/FilePanelSaver.h"
#include "platform/PictureStore.h"

namespace quintavo {
namespace {

using testing::WriteFile;

class DataPathsTest : public ::testing::Test {
protected:
    QTemporaryDir beside, installed, current;
    // Members are constructed in declaration order, so the three QTemporaryDir members already
    // exist when paths reads their paths; declaring paths above them would read folders not yet
    // made. The second argument is the folder that the picture tests below pass as the picture
    // folder.
    DataPaths paths{{beside.path(), installed.path(), current.path()}, beside.path()};
    // Builds the path that Resolve is expected to return: relative uses forward slashes, and
    // toNativeSeparators turns them into backslashes on Windows and leaves them unchanged
    // elsewhere.
    static QString Native(const QDir& dir, const QString& relative) {
        return QDir::toNativeSeparators(dir.filePath(relative));
    }
};

// The file is added to the folders from last to first, so each step gives an earlier folder its
// own copy; Resolve must then switch to that folder, which proves the search order and not just
// that a file was found.
TEST_F(DataPathsTest, TakesTheFirstFolderThatHasTheFile) {
    WriteFile(current.path(), "Settings\\win.dll", "c");
    EXPECT_EQ(paths.Resolve("Settings\\win.dll"), Native(QDir(current.path()), "Settings/win.dll"));
    WriteFile(installed.path(), "Settings\\win.dll", "i");
    EXPECT_EQ(paths.Resolve("Settings\\win.dll"), Native(QDir(installed.path()), "Settings/win.dll"));
    WriteFile(beside.path(), "Settings\\win.dll", "b");
    EXPECT_EQ(paths.Resolve("Settings\\win.dll"), Native(QDir(beside.path()), "Settings/win.dll"));
}

// When no folder has the file, Resolve still returns a path, in the first search folder
// (beside/Sounds/07.wav here), rather than an empty string.
TEST_F(DataPathsTest, AMissingFileIsNamedBesideTheProgram) {
    EXPECT_EQ(paths.Resolve("Sounds\\07.wav"), Native(QDir(beside.path()), "Sounds/07.wav"));
}

// A directory named out.db in the installed folder is not a match, so the search passes over it
// and takes the regular file in the current folder.
TEST_F(DataPathsTest, AFolderOfTheFilesNameIsNotTheFile) {
    QDir(installed.path()).mkpath("Settings/out.db");
    WriteFile(current.path(), "Settings\\out.db", "c");
    EXPECT_EQ(paths.Resolve("Settings\\out.db"), Native(QDir(current.path()), "Settings/out.db"));
}

// Relative turns the stored backslash names into forward slashes, the form QDir::filePath accepts
// on every platform.
TEST(DataPaths, StoredBackslashesBecomeSeparators) {
    EXPECT_EQ(DataPaths::Relative("Settings\\win.dll"), "Settings/win.dll");
    EXPECT_EQ(DataPaths::Relative("Sounds\\01.wav"), "Sounds/01.wav");
}

TEST(DataPaths, ByDefaultLooksBesideTheProgramFirstThenInTheDataFoldersAndInTheCurrentFolderLast) {
    const DataPaths paths;
    const QString program = QCoreApplication::applicationDirPath();
    // ASSERT rather than EXPECT, so a shorter list stops the test before the indexing below.
    ASSERT_EQ(paths.SearchFolders().size(), 4u);
    EXPECT_EQ(paths.SearchFolders()[0], program);
    // The installed data folder, found from the program's folder so a moved install still works.
    const QString fromPrograms = QDir(QStringLiteral("/" QUINTAVO_TEST_BINDIR))
                                     .relativeFilePath(QStringLiteral("/" QUINTAVO_TEST_DATA_INSTALL_DIR));
    // For example, with a bin folder of "usr/bin" and a data folder of "usr/share/x", fromPrograms
    // is "../share/x", and the expected folder is cleanPath(program + "/../share/x"); the leading
    // "/" makes both macros absolute so relativeFilePath can compare them.
    EXPECT_EQ(paths.SearchFolders()[1], QDir::cleanPath(program + "/" + fromPrograms));
    EXPECT_EQ(paths.SearchFolders().back(), QDir::currentPath());
}

// Elsewhere than Windows, the shown form ends in exactly one slash: "/srv/pictures" gains one,
// while "/" stays "/".
TEST(DataPaths, PictureFolderIsThePicturesFolderOrHome) {
#ifdef Q_OS_WIN
    EXPECT_EQ(DefaultPictureFolder(), "C:/");
    EXPECT_EQ(DataPaths().PictureFolderShown(), "C:\\");
#else
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(DefaultPictureFolder(), pictures.isEmpty() ? QDir::homePath() : pictures);
    const DataPaths paths({}, "/srv/pictures");
    EXPECT_EQ(paths.PictureFolderShown(), "/srv/pictures/");
    EXPECT_EQ(DataPaths({}, "/").PictureFolderShown(), "/");
#endif
}

// Unsets one environment variable for a scope.
class WithoutEnv {
public:
    // Both whether the variable was set and its value are saved before it is unset, so a variable
    // set to an empty value is told apart from one that was absent.
    explicit WithoutEnv(const char* name) : name_(name), was_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {
        qunsetenv(name);
    }
    ~WithoutEnv() {
        // Restores only a variable that was set before; one that was absent stays absent.
        if (was_) qputenv(name_, value_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    bool was_;
    QByteArray value_;
};

// With HOME unset, the default picture folder must come from the password database entry of the
// real user id: that home or its Pictures subfolder.
TEST(DataPaths, WithoutHomeThePictureFolderIsTheUsersRealHome) {
#ifndef Q_OS_WIN
    WithoutEnv home("HOME");
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    // cleanPath drops trailing and doubled slashes, so the comparisons below are between folders
    // and not between spellings.
    const QString real = QDir::cleanPath(QFile::decodeName(pw->pw_dir));
    const QString folder = DefaultPictureFolder();
    EXPECT_FALSE(folder.startsWith("//")) << folder.toStdString();
    EXPECT_TRUE(folder == real || folder == real + "/Pictures") << folder.toStdString();
    // The shown form may add a trailing slash, so only its start is compared with the real home.
    EXPECT_TRUE(DataPaths({}, folder).PictureFolderShown().startsWith(real)) << folder.toStdString();
#endif
}

// A program folder whose name is not UTF-8: Qt's decoding would turn the
// bytes into U+FFFD and look for the sounds elsewhere.
TEST(DataPaths, AFolderWhoseNameIsNotUtf8IsKeptByteForByte) {
    QTemporaryDir root;
    // The folder is built with std::filesystem from raw bytes, with encodeName giving root's local
    // 8-bit form, so the odd name reaches the system unchanged.
    const std::filesystem::path folder = std::filesystem::path(QFile::encodeName(root.path()).toStdString()) /
                                         std::string("sons-\xff\xfe-\xe9t\xe9");
    std::filesystem::create_directories(folder / "Sounds");
    // Qt could not remove it: its name does not survive Qt's decoding.
    struct RemoveAtEnd {
        std::filesystem::path path;
        ~RemoveAtEnd() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } removeAtEnd{folder};
    {
        // Opened through the native byte path, since a decoded QString could not name this folder.
        // Only the four bytes "RIFF" are written; the lookups below need the file to exist, not to
        // hold a sound.
        FILE* f = std::fopen((folder / "Sounds" / "07.wav").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("RIFF", f);
        std::fclose(f);
    }
    // FromNative takes filesystem paths rather than QStrings, so the search folder keeps its exact
    // bytes; root.path() serves only as the picture folder.
    const DataPaths paths = DataPaths::FromNative({folder}, root.path());
    // ResolveNative must give back the exact bytes. Resolve's QString is checked only on its ASCII
    // tail, because its decoded form of the folder cannot match byte for byte.
    EXPECT_EQ(paths.ResolveNative("Sounds\\07.wav"), folder / "Sounds" / "07.wav");
    EXPECT_TRUE(paths.Resolve("Sounds\\07.wav").endsWith("/Sounds/07.wav"));

    // The program itself started from there finds its music there.
    const std::filesystem::path copy = folder / "platform_tests";
    // The running test binary is copied into the odd-named folder, so the copy's program folder is
    // that folder. The copy is run with --print-music-path and must print exactly the resolved
    // path, with no newline, and exit with status 0.
    std::filesystem::copy_file(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(), copy);
    // The single quotes keep the shell from splitting or expanding the bytes of the path.
    const std::string command = "'" + copy.native() + "' --print-music-path";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char buffer[4096];
    // Reads until fread returns 0 at the end of the child's output, appending only the n bytes
    // each call delivered.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) printed.append(buffer, n);
    // pclose returns the child's wait status, so 0 means a normal exit with code 0.
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(printed, (folder / "Sounds" / "07.wav").native());
}

// ---- saving panel pictures

class PanelSaverTest : public ::testing::Test {
protected:
    // One store serves every test of the suite: it is made before the first test and deleted after
    // the last.
    static void SetUpTestSuite() { store = new TRISORSE; }
    static void TearDownTestSuite() { delete store; store = nullptr; }
    // Returns empty bytes when the file cannot be opened, so a missing file never equals non-empty
    // expected content.
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static TRISORSE* store;
    QTemporaryDir folder;
};
TRISORSE* PanelSaverTest::store = nullptr;

// Five pictures are saved in turn under one file name, and each must leave exactly its stored
// bytes, so a shorter picture saved after a longer one must truncate the file rather than
// overwrite only its front.
TEST_F(PanelSaverTest, WritesTheStoredJpegUnchanged) {
    const DataPaths paths({}, folder.path());
    FilePanelSaver saver(*store, paths);
    for (const char* name : {"STAGE", "SEXY01", "SEXY02", "SEXY03", "LOSTALL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(saver.Save(name, "Quintavo002.jpg"), std::nullopt);
        const QByteArray written = Read(folder.filePath("Quintavo002.jpg"));
        EXPECT_EQ(written, store->Jpeg(name));  // each save replaces the one before, whatever its length
        EXPECT_TRUE(written.startsWith("\xFF\xD8"));
    }
}

TEST_F(PanelSaverTest, ReplacesALongerFileWhole) {
    // A file of 1 << 20 = 1048576 'x' bytes is there first; the result must equal the picture
    // exactly, so no tail of the old content may remain.
    WriteFile(folder.path(), "Quintavo001.jpg", QByteArray(1 << 20, 'x'));
    const DataPaths paths({}, folder.path());
    FilePanelSaver saver(*store, paths);
    ASSERT_EQ(saver.Save("STAGE", "Quintavo001.jpg"), std::nullopt);
    EXPECT_EQ(Read(folder.filePath("Quintavo001.jpg")), store->Jpeg("STAGE"));
}

// The "c:\" prefix is dropped, so the file lands in the picture folder as Quintavo004.jpg. The
// count of one file shows that nothing named with the drive part was made beside it.
TEST_F(PanelSaverTest, DropsADriveFromTheFileName) {
    const DataPaths paths({}, folder.path());
    FilePanelSaver saver(*store, paths);
    ASSERT_EQ(saver.Save("SEXY03", "c:\\Quintavo004.jpg"), std::nullopt);
    EXPECT_EQ(Read(folder.filePath("Quintavo004.jpg")), store->Jpeg("SEXY03"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

// Neither Pictures nor Saved exists yet, so Save must create both levels before writing.
TEST_F(PanelSaverTest, CreatesAMissingPictureFolder) {
    const QString pictures = folder.filePath("Pictures/Saved");
    const DataPaths paths({}, pictures);
    FilePanelSaver saver(*store, paths);
    ASSERT_EQ(saver.Save("SEXY01", "Quintavo002.jpg"), std::nullopt);
    EXPECT_EQ(Read(QDir(pictures).filePath("Quintavo002.jpg")), store->Jpeg("SEXY01"));
}

TEST_F(PanelSaverTest, AFailedSaveTellsWhyAndKeepsWhatWasThere) {
    // Works as root too, where permissions would not stop a write.
    WriteFile(folder.path(), "plain-file", "not a folder");
    // A directory named like the picture, so in the second case the folder exists but the target
    // is a directory.
    QDir(folder.path()).mkpath("Quintavo003.jpg");  // a folder where the file should go
    struct Case { const char* what; QString pictureFolder; };
    const Case cases[] = {
        {"folder below a plain file", folder.filePath("plain-file/Pictures")},
        {"a folder in the file's place", folder.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DataPaths paths({}, c.pictureFolder);
        FilePanelSaver saver(*store, paths);
        const auto error = saver.Save("SEXY02", "Quintavo003.jpg");
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("Quintavo003.jpg"), std::string::npos) << *error;
        // A message longer than the name plus 10 characters must carry some text besides the file
        // name.
        EXPECT_GT(error->size(), std::string("Quintavo003.jpg").size() + 10) << *error;  // a reason, not just the name
    }
    // Neither obstacle is changed by the failed saves: the plain file keeps its bytes and the
    // directory is still a directory.
    EXPECT_EQ(Read(folder.filePath("plain-file")), "not a folder");
    EXPECT_TRUE(QFileInfo(folder.filePath("Quintavo003.jpg")).isDir());
}

// Runs a check as an unprivileged user where the tests run as root, for
// whom permissions would stop nothing; returns what the check returns.
std::string AsUnprivileged(const std::function<std::string()>& check) {
    // Without root the check simply runs in this process. As root it runs in a forked child under
    // user and group 65534, and its string comes back through a pipe; the child leaves by _exit,
    // so none of the parent's exit handlers run twice.
    if (::geteuid() != 0) return check();
    int out[2];
    // Setup failures come back as the result string, so a test expecting "saved" or a reason fails
    // and shows that text.
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::string result = "cannot drop privileges";
        // The group is changed before the user, because once the user id is no longer root the
        // process may not change its group.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) result = check();
        (void)!::write(out[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string result;
    char buffer[512];
    // read returns 0 only when every write end is closed: the parent has closed its own copy, and
    // the child's copy closes when it exits. This loop therefore ends when the child has finished.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    // The child's exit status is never looked at; waitpid only reaps it, and the output alone is
    // the result.
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

class PanelSaverFolderTest : public PanelSaverTest {
protected:
    // The temporary folder is opened to 0777 so that user 65534 in AsUnprivileged can enter it and
    // write in it.
    void SetUp() override {
        // Open to everyone, so that an unprivileged user reaches what is inside.
        ::chmod(QFile::encodeName(folder.path()).constData(), 0777);
    }
    // Tests lock folders to 0555, and removing their entries needs write permission on them.
    // Adding the owner's permissions to every directory lets the temporary folder be deleted.
    void TearDown() override {
        // Writable again, so that the folder can be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("")))
            if (entry.is_directory()) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }
    // Gives the local 8-bit byte form that POSIX calls such as chmod take.
    std::string Path(const QString& relative) const { return QFile::encodeName(folder.filePath(relative)).toStdString(); }
};

// Three picture folders that cannot be created, each with the errno whose system text the message
// must carry.
TEST_F(PanelSaverFolderTest, AFolderThatCannotBeCreatedSaysWhy) {
    WriteFile(folder.path(), "plain-file", "not a folder");
    QDir(folder.path()).mkpath("locked");
    ::chmod(Path("locked").c_str(), 0555);
    struct Case {
        const char* what;
        QString pictureFolder;
        int reason;
    };
    const Case cases[] = {
        {"a file in the folder's place", folder.filePath("plain-file"), EEXIST},
        {"a file in the parent's place", folder.filePath("plain-file/Pictures"), ENOTDIR},
        {"a read-only parent", folder.filePath("locked/Pictures"), EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs as the unprivileged user, so that the 0555 folder really refuses a new entry. The
        // error, or "saved" when there is none, comes back through the pipe.
        const std::string error = AsUnprivileged([&] {
            const DataPaths paths({}, c.pictureFolder);
            FilePanelSaver saver(*store, paths);
            return saver.Save("SEXY01", "Quintavo002.jpg").value_or("saved");
        });
        // The message must name the failure, the folder in native separators and the system's
        // reason.
        EXPECT_NE(error.find("cannot be created: "), std::string::npos) << error;
        EXPECT_NE(error.find(QDir::toNativeSeparators(c.pictureFolder).toStdString()), std::string::npos) << error;
        // The system's reason, whichever of the two a file in the way gives.
        const bool reasonShown = error.find(std::strerror(c.reason)) != std::string::npos ||
                                 (c.reason == EEXIST && error.find(std::strerror(ENOTDIR)) != std::string::npos);
        EXPECT_TRUE(reasonShown) << error;
    }
    // A failed folder creation leaves the file in its place untouched.
    EXPECT_EQ(Read(folder.filePath("plain-file")), "not a folder");
}

// An existing picture that may be written, in a folder that takes no new file:
// written in place. A picture that may not be written is refused with the reason.
TEST_F(PanelSaverFolderTest, AWritablePictureInAReadOnlyFolderIsReplacedInPlace) {
    // The folder is locked only after the files are written and their modes set, because a 0555
    // folder takes no new entry from a user other than root.
    QDir(folder.path()).mkpath("locked");
    WriteFile(folder.filePath("locked"), "Quintavo002.jpg", QByteArray(100000, 'x'));
    WriteFile(folder.filePath("locked"), "Quintavo003.jpg", "kept");
    ::chmod(Path("locked/Quintavo002.jpg").c_str(), 0666);
    ::chmod(Path("locked/Quintavo003.jpg").c_str(), 0444);
    ::chmod(Path("locked").c_str(), 0555);
    const DataPaths paths({}, folder.filePath("locked"));
    // All three saves run in one child and their results are joined with "|", so one pipe carries
    // all three. The expected results are "saved", then EACCES, then EACCES.
    const std::string results = AsUnprivileged([&] {
        FilePanelSaver saver(*store, paths);
        return saver.Save("SEXY01", "Quintavo002.jpg").value_or("saved") + "|" +
               saver.Save("SEXY02", "Quintavo003.jpg").value_or("saved") + "|" +
               saver.Save("SEXY03", "Quintavo004.jpg").value_or("saved");
    });
    const QStringList each = QString::fromStdString(results).split('|');
    ASSERT_EQ(each.size(), 3) << results;
    EXPECT_EQ(each[0], "saved");
    // All 100000 old bytes are replaced by the picture, so the in-place write also truncated the
    // file.
    EXPECT_EQ(Read(folder.filePath("locked/Quintavo002.jpg")), store->Jpeg("SEXY01"));
    EXPECT_TRUE(each[1].contains(std::strerror(EACCES))) << results;
    EXPECT_EQ(Read(folder.filePath("locked/Quintavo003.jpg")), "kept");
    EXPECT_TRUE(each[2].contains(std::strerror(EACCES))) << results;
    // The refused new picture leaves nothing behind in the locked folder.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("locked/Quintavo004.jpg")));
}

// A disk that fills in mid-write. The file size limit makes the system refuse
// the write part-way, as a full disk does, with its own reason; the player
// reads that reason, and the old picture stays whole with nothing left beside it.
TEST_F(PanelSaverFolderTest, ADiskThatFillsInMidWriteGivesTheSystemsReasonAndKeepsTheOldPicture) {
    WriteFile(folder.path(), "Quintavo004.jpg", "the old picture");
    const DataPaths paths({}, folder.path());
    FilePanelSaver saver(*store, paths);
    // The picture must be larger than the 4096-byte limit set below, or the write would succeed
    // and the test would prove nothing.
    ASSERT_GT(store->Jpeg("SEXY03").size(), 4096);

    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // SIGXFSZ is ignored during the save, so going past the limit makes the write fail with EFBIG
    // instead of killing the process. The limit and the handler are both restored right after the
    // save, before any assertion could return early.
    struct sigaction ignore {}, saved {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &saved);
    rlimit small = before;
    // Only the soft limit is lowered, so raising it back needs no privilege.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = saver.Save("SEXY03", "Quintavo004.jpg");
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::sigaction(SIGXFSZ, &saved, nullptr);

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(std::strerror(EFBIG)), std::string::npos) << *error;
    // "Unknown error" would mean the message was built from an errno that the failing write did
    // not set.
    EXPECT_EQ(error->find("Unknown error"), std::string::npos) << *error;
    EXPECT_EQ(Read(folder.filePath("Quintavo004.jpg")), "the old picture");
    // Hidden entries are listed too, so a leftover dot-file beside the picture would also fail the
    // test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Quintavo004.jpg"});
}

// Whatever stands in the picture's place, in a folder that takes new files
// or not: the picture is written or the save refused with a reason, and no
// file outside the picture folder is ever written, not even through a link.
TEST_F(PanelSaverTest, WritesOrRefusesAndNeverWritesOutsideThePictureFolder) {
    // Each row puts one kind of thing at the picture's path, in a folder that user 65534 may or
    // may not write.
    enum class Target { Absent, RegularFile, LinkToFile, LinkToNothing, LinkToDevice, HardLink, Fifo, Folder };
    struct Row {
        const char* what;
        bool writableFolder;
        Target target;
        std::string expected;  // "saved", or a part of the message
    };
    // In a writable folder every row but a directory is saved. In a read-only folder only an
    // existing regular file with a single name is written in place; every other row is refused
    // with its own reason.
    const Row rows[] = {
        {"writable folder, nothing there", true, Target::Absent, "saved"},
        {"writable folder, an old picture", true, Target::RegularFile, "saved"},
        {"writable folder, a link to a file", true, Target::LinkToFile, "saved"},
        {"writable folder, a link to nothing", true, Target::LinkToNothing, "saved"},
        {"writable folder, a FIFO", true, Target::Fifo, "saved"},
        {"writable folder, a folder", true, Target::Folder, std::strerror(EISDIR)},
        {"read-only folder, nothing there", false, Target::Absent, std::strerror(EACCES)},
        {"read-only folder, an old picture", false, Target::RegularFile, "saved"},
        {"read-only folder, a link to a file", false, Target::LinkToFile, "is a link"},
        {"read-only folder, a link to nothing", false, Target::LinkToNothing, "is a link"},
        {"read-only folder, a link to a device", false, Target::LinkToDevice, "is a link"},
        {"read-only folder, a second name of a file", false, Target::HardLink, "other names"},
        {"read-only folder, a FIFO", false, Target::Fifo, "not a plain file"},
        {"read-only folder, a folder", false, Target::Folder, "is a folder"},
    };
    // The victim file outside is owned by user 65534, so only the saver's own checks keep it
    // unchanged.
    const QByteArray victimBytes = "a file of the player's, outside the picture folder";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir root;
        const std::filesystem::path top(QFile::encodeName(root.path()).toStdString());
        const std::filesystem::path pictures = top / "Pictures", outside = top / "outside";
        const std::filesystem::path target = pictures / "Quintavo001.jpg", victim = outside / "victim";
        const std::filesystem::path absent = outside / "absent";
        ::chmod(top.c_str(), 0755);
        std::filesystem::create_directories(pictures);
        std::filesystem::create_directories(outside);
        WriteFile(QFile::decodeName(outside.c_str()), "victim", victimBytes);
        // The user may write the file outside, and the picture folder only in the writable rows.
        ASSERT_EQ(::chown(victim.c_str(), 65534, 65534), 0);
        // The picture folder belongs to 65534 in writable rows and to 0 otherwise; these chown
        // calls succeed only when the test runs as root.
        ASSERT_EQ(::chown(pictures.c_str(), row.writableFolder ? 65534 : 0, row.writableFolder ? 65534 : 0), 0);
        switch (row.target) {
            case Target::Absent: break;
            case Target::RegularFile:
                WriteFile(QFile::decodeName(pictures.c_str()), "Quintavo001.jpg", "the old picture");
                ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
                break;
            // The targets: LinkToFile points at the victim, LinkToNothing at absent (which must
            // never come to exist), LinkToDevice at /dev/full, and HardLink gives the victim a
            // second name inside the picture folder.
            case Target::LinkToFile: std::filesystem::create_symlink(victim, target); break;
            case Target::LinkToNothing: std::filesystem::create_symlink(absent, target); break;
            case Target::LinkToDevice: std::filesystem::create_symlink("/dev/full", target); break;
            case Target::HardLink: std::filesystem::create_hard_link(victim, target); break;
            case Target::Fifo:
                ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
                ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
                break;
            case Target::Folder: std::filesystem::create_directory(target); break;
        }
        const DataPaths paths({}, QFile::decodeName(pictures.c_str()));
        const std::string result = AsUnprivileged([&] {
            ::alarm(10);  // a save that blocks on the FIFO fails the row instead of the whole run
            FilePanelSaver saver(*store, paths);
            return saver.Save("STAGE", "Quintavo001.jpg").value_or("saved");
        });

        // symlink_status does not follow links, so a saved row must leave a regular file itself at
        // the path, holding the picture's bytes.
        if (row.expected == "saved") {
            EXPECT_EQ(result, "saved");
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
            EXPECT_EQ(Read(QFile::decodeName(target.c_str())), store->Jpeg("STAGE"));
        } else {
            EXPECT_NE(result.find(row.expected), std::string::npos) << result;
            EXPECT_NE(result.find("Quintavo001.jpg"), std::string::npos) << result;
            // In a refused row, the link, FIFO or directory must still stand in the picture's
            // place.
            const auto kind = std::filesystem::symlink_status(target).type();
            switch (row.target) {
                case Target::LinkToFile:
                case Target::LinkToNothing:
                case Target::LinkToDevice: EXPECT_EQ(kind, std::filesystem::file_type::symlink); break;
                case Target::Fifo: EXPECT_EQ(kind, std::filesystem::file_type::fifo); break;
                case Target::Folder: EXPECT_EQ(kind, std::filesystem::file_type::directory); break;
                default: break;
            }
        }
        // Checked in every row: the victim keeps its bytes, absent was never created, and outside
        // holds its one entry only.
        EXPECT_EQ(Read(QFile::decodeName(victim.c_str())), victimBytes);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(absent)));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator()), 1);
    }
}

}  // namespace
}  // namespace quintavo
