/*
 * Downloads one course from the test service and checks how its practice pictures are mapped from
 * a server address to a file in the unpacked package. The first test compares the mapping's keys
 * with the addresses the practices name, then repeats the check on a restarted engine. The second
 * plants files, a link and a folder in the unpacked package, swaps a practice's exercises for
 * made-up pictures and builds the mapping directly. Both need the login and the finished download
 * first, since the unpacked folder and the downloaded model come from them.
 */
#include "CourseDownloadFixture.h"

#include "course/data/files/PackagePictureMap.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"
#include "course/data/requests/PracticesModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A course with a practice courseware whose exercises show pictures.
constexpr qint64 kCourse = 103;

// Walks chapters and coursewares in order and skips wares of another type, for which the cast
// gives null, as well as practices without exercises. Null comes back when nothing fits, so the
// caller asserts on it before use.
std::shared_ptr<CourseNodeResourceResInfo> firstPractice(const CourseModel &course)
{
    for (const ChapterModel::Ptr &chapter : course.arrCourseChapter) {
        for (const CourseWareModel::Ptr &ware : chapter->chapter_node_list) {
            auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(ware);
            if (node && !node->exercise_data.isEmpty())
                return node;
        }
    }
    return nullptr;
}

// The addresses every practice of the downloaded course shows a picture from.
QSet<QString> pictureAddresses(const CourseModel &course)
{
    // A set, so a picture shown in two exercises counts once and the result can be compared with
    // the mapping's unique keys.
    QSet<QString> addresses;
    for (const ChapterModel::Ptr &chapter : course.arrCourseChapter) {
        for (const CourseWareModel::Ptr &ware : chapter->chapter_node_list) {
            if (const auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(ware)) {
                for (const QVariant &picture : node->practicePictures())
                    addresses.insert(picture.toMap().value(QStringLiteral("file_url")).toString());
            }
        }
    }
    return addresses;
}

QVariantMap picture(const QString &address, const QString &name)
{
    return {{QStringLiteral("file_url"), address}, {QStringLiteral("file_name"), name}};
}

} // namespace

// The practice pictures come in the package: every address the downloaded course's practices
// name maps to a picture file inside its unpacked folder, so a practice shows them with no
// network, also after the process was killed and started again.
TEST_F(CourseDownloadTest, APackagesPracticePicturesMapToItsFiles)
{
    loginLi();
    auto manager = CourseManager::shareCourseManager();
    EXPECT_TRUE(courseWithId(kCourse)->urlMapping().isEmpty()) << "nothing downloaded, nothing mapped";
    manager->downloadCourse(courseWithId(kCourse), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(courseWithId(kCourse)); }, 30000));

    const QSet<QString> named = pictureAddresses(*manager->downloadedCourseForCourseid(kCourse));
    ASSERT_GE(named.size(), 4) << "a question's and an option's picture in each of two groups";
    // Canonical on both sides: the home folder may itself be reached through a link, and a plain
    // prefix test would then fail for a correct file.
    const QString folder = QFileInfo(unzipDir(kCourse, QStringLiteral("1"))).canonicalFilePath();
    auto expectAllMapped = [&](const QVariantMap &mapping) {
        const QStringList keys = mapping.keys();
        // Equality checks both directions: no named address is left out and no extra key appears.
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), named);
        for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
            const QFileInfo file(it.value().toString());
            // A missing file has an empty canonical path and fails here too. The added slash keeps
            // a sibling folder whose name merely begins the same from passing.
            EXPECT_TRUE(file.canonicalFilePath().startsWith(folder + QLatin1Char('/'))) << file.filePath().toStdString();
            // Decoding the file shows that it holds a picture, not just that something lies at the
            // path.
            EXPECT_FALSE(QImage(file.filePath()).isNull()) << file.filePath().toStdString();
        }
    };
    expectAllMapped(courseWithId(kCourse)->urlMapping());

    // The restarted engine hands back its own manager, so the old pointer is replaced before it is
    // used again.
    manager = restartEngine(false);
    ASSERT_TRUE(manager->downloadedCourseForCourseid(kCourse));
    expectAllMapped(courseWithId(kCourse)->urlMapping());
}

// The names come from the server: only a plain file of the package is ever named, and a name
// two addresses share maps neither, as the package cannot tell which picture it holds.
TEST_F(CourseDownloadTest, OnlyAPlainFileOfThePackageIsMappedForAPicture)
{
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(kCourse), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(courseWithId(kCourse)); }, 30000));
    const CourseModel::Ptr downloaded = manager->downloadedCourseForCourseid(kCourse);
    const auto node = firstPractice(*downloaded);
    ASSERT_TRUE(node);

    const QDir folder(unzipDir(kCourse, QStringLiteral("1")));
    const QString outside = m_home.file(QStringLiteral("outside.png"));
    // One real picture serves as the source for the link and the copies, so a refusal below cannot
    // come from unreadable content.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(outside));
    ASSERT_TRUE(QFile::link(outside, folder.filePath(QStringLiteral("link.png"))));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder.png")));
    ASSERT_TRUE(QFile::copy(outside, folder.filePath(QStringLiteral("shared.png"))));
    ASSERT_TRUE(QFile::copy(outside, folder.filePath(QStringLiteral("plain.png"))));
    ASSERT_TRUE(QFile::copy(outside, folder.filePath(QStringLiteral("spaced.png"))));

    struct Case
    {
        const char *what;
        QVariantMap picture;
        bool mapped;
    };
    const QList<Case> cases{
        {"a plain file", picture(QStringLiteral("http://files.example/plain.png"), QStringLiteral("plain.png")), true},
        {"an address with spaces, looked up trimmed",
         picture(QStringLiteral(" http://files.example/spaced.png "), QStringLiteral("spaced.png")), true},
        {"a name up the tree", picture(QStringLiteral("http://files.example/up.png"), QStringLiteral("../outside.png")), false},
        {"a name with a folder", picture(QStringLiteral("http://files.example/sub.png"), QStringLiteral("media/clip.mp4")), false},
        {"a link out of the package", picture(QStringLiteral("http://files.example/link.png"), QStringLiteral("link.png")), false},
        {"a folder", picture(QStringLiteral("http://files.example/folder.png"), QStringLiteral("folder.png")), false},
        {"a file the package lacks", picture(QStringLiteral("http://files.example/gone.png"), QStringLiteral("gone.png")), false},
        {"no name", picture(QStringLiteral("http://files.example/noname.png"), QString()), false},
        {"a name shared, first", picture(QStringLiteral("http://files.example/one.png"), QStringLiteral("shared.png")), false},
        {"a name shared, second", picture(QStringLiteral("http://files.example/two.png"), QStringLiteral("shared.png")), false},
    };
    QVariantList pictures;
    for (const Case &c : cases)
        pictures.append(c.picture);
    auto group = PracticesModel::create();
    group->exercise_list = {QVariantMap{{QStringLiteral("imgs"), pictures}}};
    // The node is shared with the downloaded model, so replacing its exercises here changes what
    // the mapping is built from. The package on disk keeps its own files.
    node->exercise_data = {group};

    const QVariantMap mapping = PackagePictureMap::of(*downloaded);
    for (const Case &c : cases) {
        // The mapping is keyed by the trimmed address, so the lookup trims as well; with its outer
        // spaces the second case would not be found.
        const QString address = c.picture.value(QStringLiteral("file_url")).toString().trimmed();
        EXPECT_EQ(mapping.contains(address), c.mapped) << c.what;
    }
    EXPECT_EQ(mapping.value(QStringLiteral("http://files.example/plain.png")).toString(), folder.filePath(QStringLiteral("plain.png")));
}
