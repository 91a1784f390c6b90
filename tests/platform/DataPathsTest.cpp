#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestWav.h"
#include "app/platform/DataPaths.h"
#include "app/platform/PanelSaver.h"
#include "app/platform/Widgets.h"

namespace quintavo {
namespace {

using testing::WriteFile;

class DataPathsTest : public ::testing::Test {
protected:
    QTemporaryDir beside, installed, current;
    DataPaths paths{{beside.path(), installed.path(), current.path()}, beside.path()};
    static QString Native(const QDir& dir, const QString& relative) {
        return QDir::toNativeSeparators(dir.filePath(relative));
    }
};

TEST_F(DataPathsTest, TakesTheFirstFolderThatHasTheFile) {
    WriteFile(current.path(), "Settings\\win.dll", "c");
    EXPECT_EQ(paths.Resolve("Settings\\win.dll"), Native(QDir(current.path()), "Settings/win.dll"));
    WriteFile(installed.path(), "Settings\\win.dll", "i");
    EXPECT_EQ(paths.Resolve("Settings\\win.dll"), Native(QDir(installed.path()), "Settings/win.dll"));
    WriteFile(beside.path(), "Settings\\win.dll", "b");
    EXPECT_EQ(paths.Resolve("Settings\\win.dll"), Native(QDir(beside.path()), "Settings/win.dll"));
}

TEST_F(DataPathsTest, AMissingFileIsNamedBesideTheProgram) {
    EXPECT_EQ(paths.Resolve("Sounds\\07.wav"), Native(QDir(beside.path()), "Sounds/07.wav"));
}

TEST_F(DataPathsTest, AFolderOfTheFilesNameIsNotTheFile) {
    QDir(installed.path()).mkpath("Settings/out.db");
    WriteFile(current.path(), "Settings\\out.db", "c");
    EXPECT_EQ(paths.Resolve("Settings\\out.db"), Native(QDir(current.path()), "Settings/out.db"));
}

TEST(DataPaths, StoredBackslashesBecomeSeparators) {
    EXPECT_EQ(DataPaths::Relative("Settings\\win.dll"), "Settings/win.dll");
    EXPECT_EQ(DataPaths::Relative("Sounds\\01.wav"), "Sounds/01.wav");
}

TEST(DataPaths, ByDefaultLooksBesideTheProgramFirstThenInTheDataFoldersAndInTheCurrentFolderLast) {
    const DataPaths paths;
    const QString program = QCoreApplication::applicationDirPath();
    ASSERT_EQ(paths.SearchFolders().size(), 4u);
    EXPECT_EQ(paths.SearchFolders()[0], program);
    // The installed data folder, found from the program's folder so a moved install still works.
    EXPECT_EQ(paths.SearchFolders()[1], QDir::cleanPath(program + "/../share/quintavo"));
    EXPECT_EQ(paths.SearchFolders().back(), QDir::currentPath());
}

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

// ---- saving panel pictures

class PanelSaverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { store = new TRISORSE; }
    static void TearDownTestSuite() { delete store; store = nullptr; }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static TRISORSE* store;
    QTemporaryDir folder;
};
TRISORSE* PanelSaverTest::store = nullptr;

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
    WriteFile(folder.path(), "Quintavo001.jpg", QByteArray(1 << 20, 'x'));
    const DataPaths paths({}, folder.path());
    FilePanelSaver saver(*store, paths);
    ASSERT_EQ(saver.Save("STAGE", "Quintavo001.jpg"), std::nullopt);
    EXPECT_EQ(Read(folder.filePath("Quintavo001.jpg")), store->Jpeg("STAGE"));
}

TEST_F(PanelSaverTest, DropsADriveFromTheFileName) {
    const DataPaths paths({}, folder.path());
    FilePanelSaver saver(*store, paths);
    ASSERT_EQ(saver.Save("SEXY03", "c:\\Quintavo004.jpg"), std::nullopt);
    EXPECT_EQ(Read(folder.filePath("Quintavo004.jpg")), store->Jpeg("SEXY03"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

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
        EXPECT_GT(error->size(), std::string("Quintavo003.jpg").size() + 10) << *error;  // a reason, not just the name
    }
    EXPECT_EQ(Read(folder.filePath("plain-file")), "not a folder");
    EXPECT_TRUE(QFileInfo(folder.filePath("Quintavo003.jpg")).isDir());
}

}  // namespace
}  // namespace quintavo
