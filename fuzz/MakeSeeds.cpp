// Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/, each input a few KB
// at most and made the way the app meets it: course packages written by a zip writer, media
// files enciphered by the app's own cipher, property lists as the app and other writers make
// them, and service answers as the back end sends them. Run it again after a format changes:
//   build-fuzz/bin/fuzz_seeds fuzz/corpus
#include "TestZip.h"
#include "course/data/cipher/CFileCrypt.h"
#include "platform/PropertyListWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>

namespace {

QDir corpus;

void save(const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir folder(corpus.filePath(target));
    if (!folder.mkpath(QStringLiteral(".")))
        abort();
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    return file.readAll();
}

// A zip written by minizip's writer, read back as bytes.
QByteArray zipOf(const QList<TestZipEntry> &entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed.zip"));
    if (!writeTestZip(path, entries))
        abort();
    return readAll(path);
}

void packages()
{
    const QByteArray page = "<html><head><meta charset=\"utf-8\"></head><body><p>第一章 课程介绍</p></body></html>";
    const QByteArray chinese = QStringLiteral("课件/第一课.html").toUtf8();
    // A package as courses come: a start page, a folder, a Chinese name and a stored picture.
    save(QStringLiteral("unpack"), QStringLiteral("course-package.zip"),
         zipOf({{"index.html", page},
                {"res/", {}},
                {"res/style.css", "body { color: #333; }\n"},
                {chinese, page, true, 0100644, true},
                {"res/icon.png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"),
                 false}}));
    // Names in the legacy Chinese code page, without the UTF-8 flag.
    save(QStringLiteral("unpack"), QStringLiteral("gb18030-names.zip"),
         zipOf({{QByteArray::fromHex("cec4bcfe2e747874"), "text"}, {"dir/", {}}}));
    // What the unpacker must refuse: a way out of the folder, an absolute path, a link, and
    // an entry whose declared size and checksum lie.
    save(QStringLiteral("unpack"), QStringLiteral("hostile.zip"),
         zipOf({{"../outside.txt", "x"},
                {"/etc/absolute.txt", "x"},
                {"link", "/etc/passwd", false, 0120777},
                {"lying.txt", "short", false, 0100644, false, quint64(1) << 20, 0x12345678u},
                {"kept.txt", "kept"}}));
}

void media(const QString &fixtures)
{
    // The head of a real MP4 (its first three bytes zero, as every media file's are), short so
    // that the seed stays small: the cipher treats a file shorter than its head as all head.
    const QByteArray plain = readAll(QDir(fixtures).filePath(QStringLiteral("tiny.mp4"))).left(3072);
    save(QStringLiteral("cipher"), QStringLiteral("plain.mp4"), plain);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("video.mp4"));
    const QByteArray name = QFile::encodeName(path);
    CFileCrypt *cipher = CFileCrypt::getInstance();
    const auto enciphered = [&](CFileCrypt::StepHook hook) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(plain) != plain.size())
            abort();
        file.close();
        cipher->setStepHook(std::move(hook));
        cipher->Encode(name.constData());
        cipher->setStepHook({});
        return readAll(path);
    };
    save(QStringLiteral("cipher"), QStringLiteral("enciphered.mp4"), enciphered({}));
    // Stopped after the trailer went on but before the head changed, as a kill leaves it.
    save(QStringLiteral("cipher"), QStringLiteral("trailer-only.mp4"),
         enciphered([](CFileCrypt::Step step) { return step != CFileCrypt::Step::TrailerAppended; }));
}

QVariantMap archivedItem(qint64 id, const QString &name)
{
    return {{QStringLiteral("$class"), QStringLiteral("FuzzItem")}, {QStringLiteral("id"), id},
            {QStringLiteral("name"), name}};
}

void propertyLists()
{
    const QDateTime when(QDate(2026, 3, 1), QTime(8, 30), QTimeZone::utc());
    // An archive as the app writes it: a root of property names with nested records.
    const QVariantMap archive{
        {QStringLiteral("record_id"), 901},
        {QStringLiteral("text"), QStringLiteral("安全生产培训")},
        {QStringLiteral("score"), 92.5},
        {QStringLiteral("flag"), true},
        {QStringLiteral("time"), when},
        {QStringLiteral("data"), QByteArray("\x00\x01\x02\xff", 4)},
        {QStringLiteral("item"), archivedItem(1, QStringLiteral("第一章"))},
        {QStringLiteral("items"), QVariantList{archivedItem(2, QStringLiteral("视频")), archivedItem(3, QStringLiteral("文档"))}},
        {QStringLiteral("words"), QStringList{QStringLiteral("课程"), QStringLiteral("考试")}},
    };
    PropertyListWriter writer;
    if (!writer.value(archive))
        abort();
    const QByteArray xml = writer.finish();
    save(QStringLiteral("property_list"), QStringLiteral("archive.plist"), xml);

    // A string table of the bundle.
    PropertyListWriter table;
    if (!table.value(QVariantMap{{QStringLiteral("Done"), QStringLiteral("完成")},
                                 {QStringLiteral("%d Photos"), QStringLiteral("%d 张照片")}}))
        abort();
    save(QStringLiteral("property_list"), QStringLiteral("strings.plist"), table.finish());

    // The same archive as a binary list, which other writers make and the app must refuse.
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    if (!root)
        abort();
    char *binary = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &binary, &length);
    plist_free(root);
    if (!binary)
        abort();
    save(QStringLiteral("property_list"), QStringLiteral("archive-binary.plist"), QByteArray(binary, qsizetype(length)));
    free(binary);
}

void answers()
{
    // Answers of the shapes the services send: a record, a list under a key path, a paged
    // list, and an error record with its status fields.
    save(QStringLiteral("model_mapping"), QStringLiteral("record.json"),
         R"({"record_id": 901, "count": 3, "score": 92.5, "flag": true, "text": "安全生产培训",
"words": ["课程", "考试"], "list": [1, "二", null], "map": {"a": {"b": 1}}, "number": 7,
"time": "2026-03-01 08:30:00", "url": "http://127.0.0.1:18082/training/files/pack901.zip",
"item": {"id": 1, "name": "第一章"}, "items": [{"id": 2, "name": "视频"}, {"ID": "3", "Name": "文档"}]}
)");
    save(QStringLiteral("model_mapping"), QStringLiteral("datas-list.json"),
         R"({"status": 0, "datas": [{"record_id": 1, "text": "一"}, {"record_id": 2, "text": "二", "items": []}]})");
    save(QStringLiteral("model_mapping"), QStringLiteral("key-path.json"),
         R"({"a": {"b": {"record_id": 5, "flag": "1", "count": "12", "score": "3.5"}}})");
    save(QStringLiteral("model_mapping"), QStringLiteral("error.json"),
         R"({"errorCode": "1001", "message": "票据已失效，请重新登录", "status": 403})");
    save(QStringLiteral("model_mapping"), QStringLiteral("top-level-list.json"),
         R"([{"record_id": 1, "item": null}, {"record_id": "x", "items": {"id": 1}}, 3, "text"])");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    corpus = QDir(QString::fromLocal8Bit(argv[1]));
    packages();
    media(QStringLiteral(LUMORA_FIXTURES_DIR));
    propertyLists();
    answers();
    return 0;
}
