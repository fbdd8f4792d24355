/*
 * Builds and holds the open-course catalogue, together with each user's favourites, viewing
 * history and praises. The constructor first takes over the courses of the course data, then adds
 * its own from 601 on, and last gives every course times and hotness by its place in the list; the
 * sample favourites and history pick courses by that place too, so the order of these steps
 * matters. Afterwards the lookup methods read these collections, and adding or removing a
 * favourite or noting a view changes them in place. A separate helper writes small PDF files by
 * hand.
 */
#include "endpoints/OpenCourseDevData.h"

#include "endpoints/CourseDevData.h"
#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"
#include "world/SampleCourses.h"
#include "world/SamplePeople.h"

#include <algorithm>

namespace {

// Addresses of the sample data before they are put on the serving server's port.
const QString kDevBase = QStringLiteral("http://127.0.0.1:18082/training/");

// A name's place sets its course id (601 plus the index) and the mix of courseware in it. The
// constructor picks out special courses by id, so a name inserted in the middle would shift which
// one is withdrawn or has no chapters; the last of the sixteen is 616.
const QStringList kOwnCourseNames{
    QStringLiteral("摄影基础与构图"), QStringLiteral("健康饮食指南"),   QStringLiteral("职场英语口语"),
    QStringLiteral("表格数据透视"),   QStringLiteral("心理学与生活"),   QStringLiteral("中国传统文化"),
    QStringLiteral("个人理财规划"),   QStringLiteral("用户体验设计"),   QStringLiteral("短视频制作"),
    QStringLiteral("物流管理实务"),   QStringLiteral("人工智能通识"),   QStringLiteral("茶艺与礼仪"),
    QStringLiteral("公文写作规范"),   QStringLiteral("谈判心理学"),     QStringLiteral("急救常识"),
    QStringLiteral("已下架的课程")};
// Indexed by courseware type, with a blank for 0, which has no kind. Types past the end, such as
// the 7 used in course 601, get a general word from the caller.
const QStringList kKinds{QString(), QStringLiteral("视频"), QStringLiteral("文档"), QStringLiteral("练习"),
                         QStringLiteral("音频"), QStringLiteral("图片")};

// Swaps the development prefix for the real base and keeps the rest, so a sample address ending in
// packages/a.mp4 ends the same way under the new base. Blank and foreign addresses come back
// unchanged.
QString rebased(const QString &address, const QString &base)
{
    return address.startsWith(kDevBase) ? base + address.mid(kDevBase.size()) : address;
}

// A practice group: its exercise with its answer and analysis (the page scores practices
// itself), or none.
QJsonObject practiceGroup(const QString &nodeId, int second, bool empty)
{
    QJsonArray exercises;
    // An empty group keeps its pause point and scores and just has no exercises.
    if (!empty) {
        exercises.append(QJsonObject{
            {QStringLiteral("exercise_id"), QStringLiteral("oq%1_%2").arg(nodeId).arg(second)},
            {QStringLiteral("exercise_type"), 1},
            {QStringLiteral("content"), QStringLiteral("本节课讲了哪一点？")},
            {QStringLiteral("imgs"), QJsonArray{}},
            {QStringLiteral("options"), QJsonArray{QJsonObject{{QStringLiteral("content"), QStringLiteral("方法")}},
                                                   QJsonObject{{QStringLiteral("content"), QStringLiteral("案例")}}}},
            {QStringLiteral("answer"), QStringLiteral("A")},
            {QStringLiteral("analysis"), QStringLiteral("本节课讲的是方法，案例用来说明方法。")}});
    }
    return QJsonObject{{QStringLiteral("pause_point"), second},
                       {QStringLiteral("score"), 100},
                       {QStringLiteral("min_score"), 60},
                       {QStringLiteral("exercise_list"), exercises}};
}

} // namespace

OpenCourseDevData::OpenCourseDevData(const QString &trainingBase, const CourseDevData &courseData,
                                     const QDateTime &now)
    : m_base(trainingBase)
{
    // A document's file is a PDF the service serves below openCourse/files/.
    auto withDocument = [this](QJsonObject node) {
        // Only a document that already has an address gets a PDF path; one without stays without,
        // which is how a document still being converted looks. The path is also noted in
        // documentPaths, the record of the files these nodes point to.
        if (node.value(QStringLiteral("courseware_type")).toInt() == 2 && node.contains(QStringLiteral("courseware_url"))) {
            const QString path = QStringLiteral("openCourse/files/%1.pdf").arg(node.value(QStringLiteral("node_id")).toString());
            documentPaths.insert(path);
            node.insert(QStringLiteral("courseware_url"), m_base + path);
        }
        // Nodes may carry either key, both or neither. Only keys that are present are rewritten,
        // so no blank address is added where there was none.
        for (const QString &key : {QStringLiteral("courseware_url"), QStringLiteral("exercise_data_url")})
            if (node.contains(key))
                node.insert(key, rebased(node.value(key).toString(), m_base));
        return node;
    };

    // The courses of the course data are open courses too.
    for (const CourseDevData::Course &source : courseData.courses) {
        // The course is a copy, so the changes below do not reach the course data it came from.
        OpenCourse course;
        course.id = source.info.value(QStringLiteral("course_id")).toInteger();
        course.info = source.info;
        course.info.insert(QStringLiteral("thumbnail_url"),
                           rebased(source.info.value(QStringLiteral("thumbnail_url")).toString(), m_base));
        // The version of the newest package, so that a downloaded older one shows an update.
        course.info.insert(QStringLiteral("course_version"), QString::number(source.packageVersion));
        // JSON values are handed out as copies, so changed nodes have to be gathered in a new
        // array and put back into their chapter.
        for (const QJsonValue &value : source.chapters) {
            QJsonObject chapter = value.toObject();
            QJsonArray nodes;
            for (const QJsonValue &node : chapter.value(QStringLiteral("chapter_node_list")).toArray())
                nodes.append(withDocument(node.toObject()));
            chapter.insert(QStringLiteral("chapter_node_list"), nodes);
            course.chapters.append(chapter);
        }
        courses.append(course);
    }

    // Courses of its own, 601 on: 601 has every kind of courseware and every awkward one, 602
    // has no chapters, 605 no picture, 616 is withdrawn.
    for (int i = 0; i < kOwnCourseNames.size(); ++i) {
        OpenCourse course;
        course.id = 601 + i;
        course.withdrawn = course.id == 616;
        const QString name = kOwnCourseNames.at(i);
        QString info = QStringLiteral("本课程面向全体员工开放，讲解%1的要点。").arg(name);
        // One course gets a description several times longer than the rest, for showing long text.
        if (course.id == 601) {
            for (int part = 1; part <= 6; ++part)
                info += QStringLiteral("第%1部分从实际工作出发，结合身边的案例讲清楚一个常见问题的来龙去脉，"
                                       "并给出可以马上用起来的方法和练习。")
                            .arg(part);
        }
        // The remainder is taken before the addition, so cover numbers are the odd ones from 101
        // to 129: index 3 gives 107, index 14 gives 129, and index 15 starts again at 101.
        course.info = QJsonObject{
            {QStringLiteral("course_id"), course.id},
            {QStringLiteral("course_name"), name},
            {QStringLiteral("course_type_code"), i % 3 == 0 ? QStringLiteral("GL") : QStringLiteral("TY")},
            {QStringLiteral("course_type_name"), i % 3 == 0 ? QStringLiteral("管理") : QStringLiteral("通用")},
            {QStringLiteral("thumbnail_url"),
             course.id == 605 ? QString() : m_base + QStringLiteral("files/cover%1.png").arg(101 + i * 2 % 30)},
            {QStringLiteral("course_info"), info},
            {QStringLiteral("course_version"), QStringLiteral("1")},
            {QStringLiteral("pack_status"), 0},
        };
        const QString prefix = QString::number(course.id);
        // Makes one node for a chapter and, as a side effect, files its fuller form in ownNodes.
        // The id is the course id and a two-digit index: item 4 of course 601 is node 60104 with
        // courseware id 601004. The lambda refers to this round's variables and must not outlive
        // it.
        auto ware = [&](int index, int type, bool withAddress = true) {
            const QString nodeId = prefix + QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
            QJsonObject node{{QStringLiteral("node_id"), nodeId},
                             {QStringLiteral("courseware_id"), course.id * 1000 + index},
                             {QStringLiteral("courseware_name"),
                              QStringLiteral("%1：%2 %3").arg(name, kKinds.value(type, QStringLiteral("课件"))).arg(index)},
                             {QStringLiteral("courseware_type"), type}};
            // Exercises carry the address of their data in place of a file. `withAddress` set to
            // false matters only for the other types.
            if (type == 3)
                node.insert(QStringLiteral("exercise_data_url"), m_base + QStringLiteral("files/%1.json").arg(nodeId));
            else if (withAddress)
                node.insert(QStringLiteral("courseware_url"),
                            kDevBase + QStringLiteral("packages/") + CourseDevData::kMediaSamples.value(type));
            // This puts the media address, still on the development prefix, on the real base, and
            // gives a document its own PDF path.
            node = withDocument(node);
            // Practice data goes into this copy alone. The node returned for the chapter list
            // stays without it, so a client has to ask for the node's resource to get the
            // exercises.
            QJsonObject resource = node;
            if (type == 1)
                resource.insert(QStringLiteral("exercise_data"), QJsonArray{practiceGroup(nodeId, 2, false)});
            else if (type == 3)
                // The second practice of 601 starts with an empty group.
                resource.insert(QStringLiteral("exercise_data"),
                                QJsonArray{practiceGroup(nodeId, 0, nodeId == QLatin1String("60106")),
                                           practiceGroup(nodeId, 0, false)});
            ownNodes.insert(nodeId, resource);
            return node;
        };
        // Chapter ids are the course id with the index as a last digit, so chapter 2 of course 601
        // is 6012; indexes must stay below 10 to remain apart from the next course's.
        auto chapter = [&](int index, const QString &title, const QJsonArray &nodes) {
            return QJsonObject{{QStringLiteral("chapter_id"), course.id * 10 + index},
                               {QStringLiteral("chapter_name"), title},
                               {QStringLiteral("chapter_node_list"), nodes}};
        };
        // The sixth item must stay a practice, as its node id 60106 is what selects the empty
        // group above. The last two items are a document without an address and a type that kKinds
        // does not know.
        if (course.id == 601) {
            course.chapters = {chapter(1, QStringLiteral("第一章 入门"), {ware(1, 1), ware(2, 2), ware(3, 3)}),
                               chapter(2, QStringLiteral("第二章 提高"), {ware(4, 4), ware(5, 5), ware(6, 3)}),
                               chapter(3, QStringLiteral("第三章 附录（转换中的文档和新类型的课件）"),
                                       {ware(7, 2, false), ware(8, 7)})};
        } else if (course.id != 602) {
            // The remainder keeps the types between 1 and 5 and shifts the mix from course to
            // course. For 603, index 2, the first two items are types 3 and 4 and the fourth is
            // type 1. The third is a document and the fifth a sound file in every such course.
            course.chapters = {chapter(1, QStringLiteral("第一章"), {ware(1, 1 + i % 5), ware(2, 1 + (i + 1) % 5), ware(3, 2)}),
                               chapter(2, QStringLiteral("第二章"), {ware(4, 1 + (i + 3) % 5), ware(5, 4)})};
        }
        courses.append(course);
    }

    // The times the lists sort by: every course newer or hotter than the next by its place.
    for (int k = 0; k < courses.size(); ++k) {
        OpenCourse &course = courses[k];
        // Steps of 53 minutes from 7 minutes ago: the first course was updated 7 minutes before
        // `now`, the second 60. Creation goes back 29 hours a place from 3 hours ago.
        course.updateTime = timeText(now.addSecs(-(k * 53 + 7) * 60));
        course.createTime = timeText(now.addSecs(-qint64(k * 29 + 3) * 3600));
        // The shelf time has a millisecond part that differs between neighbours: the second course
        // lies 41 minutes and 20.037 seconds back.
        course.shelfTime = millisecondText(now.addMSecs(-qint64(k) * 41 * 60000 - 20000 - (k * 37) % 1000));
        // Spreads the courses over 0 to 999: the first three get 0, 919 and 838. The values do not
        // repeat within a thousand courses, so sorting by hotness has no ties.
        course.hotness = (k * 7919) % 1000;
    }

    // The first sample user has two pages of favourites (ids with gaps) and of courses viewed,
    // and has praised the first course; the second has a couple of favourites.
    qint64 itemId = 9000;
    // Ids fall by 3, 4, 5 and 6 in turn, giving 8997, 8993, 8988, 8982 and so on, in step with the
    // falling times. Every second course is taken up to index 40, so the catalogue needs at least
    // 41 courses.
    for (int k = 0; k < 21; ++k) {
        itemId -= 3 + k % 4;
        favourites[10001].append(Favourite{itemId, courses.at(k * 2).id, timeText(now.addSecs(-qint64(k) * 5 * 3600 - 120))});
    }
    favourites[10002] = {Favourite{8000, 601, timeText(now.addSecs(-3600))}, Favourite{7990, 104, timeText(now.addDays(-3))}};
    // Strides of five, wrapped round the catalogue, mix the courses in the history. Views are 97
    // minutes apart, newest first, the order that viewed() keeps up.
    for (int k = 0; k < 23; ++k)
        history[10001].append(Viewed{courses.at((k * 5) % courses.size()).id,
                                     millisecondText(now.addMSecs(-qint64(k) * 97 * 60000 - 30000 - (k * 113) % 1000))});
    praised[10001].insert(101);
}

OpenCourseDevData::OpenCourse *OpenCourseDevData::course(qint64 id)
{
    // as_const picks the other overload; without it this would call itself for ever. Casting the
    // const away is allowed because this object is not const here. The pointer holds only until
    // the list of courses changes.
    return const_cast<OpenCourse *>(std::as_const(*this).course(id));
}

// Gives null for an unknown id. Withdrawn courses are found like the others, so a caller that must
// hide them has to look at `withdrawn`.
const OpenCourseDevData::OpenCourse *OpenCourseDevData::course(qint64 id) const
{
    for (const OpenCourse &candidate : courses)
        if (candidate.id == id)
            return &candidate;
    return nullptr;
}

// The short form for lists; the user's own flags and the lecturer are added only in courseDataFor.
QJsonObject OpenCourseDevData::row(const OpenCourse &course) const
{
    return QJsonObject{{QStringLiteral("course_id"), course.id},
                       {QStringLiteral("course_name"), course.info.value(QStringLiteral("course_name"))},
                       {QStringLiteral("thumbnail_url"), course.info.value(QStringLiteral("thumbnail_url"))}};
}

QJsonObject OpenCourseDevData::courseDataFor(qint64 userId, const OpenCourse &course) const
{
    // A copy, so that one user's flags and lecturer do not end up in the course all users share.
    // Without a lecturer the fields stay as the course has them.
    QJsonObject info = course.info;
    // A course of the catalogue is taught by a lecturer of the user's tenant.
    if (const SamplePerson *lecturer = CourseDevData::lecturerOf(course.id, SamplePeople::tenantOf(userId))) {
        info.insert(QStringLiteral("lecturer_id"), lecturer->id);
        info.insert(QStringLiteral("lecturer_name"), lecturer->name);
    }
    info.insert(QStringLiteral("is_favor"), isFavourite(userId, course.id));
    info.insert(QStringLiteral("is_praise"), praised.value(userId).contains(course.id));
    return info;
}

bool OpenCourseDevData::isFavourite(qint64 userId, qint64 courseId) const
{
    // value() gives an empty list for a user without favourites and, unlike the [] operator, adds
    // no entry, which a const method could not do.
    const QList<Favourite> own = favourites.value(userId);
    return std::any_of(own.begin(), own.end(), [courseId](const Favourite &f) { return f.courseId == courseId; });
}

// Adding a course twice returns the first favourite with its old id and time, so repeating the
// request changes nothing.
OpenCourseDevData::Favourite OpenCourseDevData::addFavourite(qint64 userId, qint64 courseId, const QDateTime &now)
{
    QList<Favourite> &own = favourites[userId];
    for (const Favourite &favourite : own)
        if (favourite.courseId == courseId)
            return favourite;
    // New ids start above the samples and go up by 7 from the highest the user has now: 10007,
    // then 10014. Prepending them keeps ids falling down the list.
    qint64 top = 10000;
    for (const Favourite &favourite : own)
        top = std::max(top, favourite.itemId);
    const Favourite added{top + 7, courseId, timeText(now)};
    own.prepend(added);
    return added;
}

// Tells whether there was anything to remove, so a second removal of the same course gives false.
bool OpenCourseDevData::removeFavourite(qint64 userId, qint64 courseId)
{
    return favourites[userId].removeIf([courseId](const Favourite &f) { return f.courseId == courseId; }) > 0;
}

void OpenCourseDevData::viewed(qint64 userId, qint64 courseId, const QDateTime &now)
{
    QList<Viewed> &own = history[userId];
    // A course appears once in the history: seeing it again drops the old entry and puts a new one
    // on top.
    own.removeIf([courseId](const Viewed &v) { return v.courseId == courseId; });
    own.prepend(Viewed{courseId, millisecondText(now)});
}

QByteArray OpenCourseDevData::samplePdf(int pages)
{
    // Objects 1 (catalogue) and 2 (page tree), then per page its page object and content.
    QList<QByteArray> objects;
    QByteArray kids;
    // Page objects take the odd numbers from 3 and their contents the even ones after them, so two
    // pages are listed as 3 and 5. The loop below must append in just this order, as an object's
    // number is its place in the list plus one.
    for (int page = 0; page < pages; ++page)
        kids += QByteArray::number(3 + page * 2) + " 0 R ";
    objects.append("<< /Type /Catalog /Pages 2 0 R >>");
    objects.append("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    for (int page = 0; page < pages; ++page) {
        // Draws a filled box that moves right by 40 and grows by 30 with each page, so the pages
        // can be told apart: 80 high at 60 on the first, 110 high at 100 on the second.
        const QByteArray stream = "0.16 0.6 0.38 rg " + QByteArray::number(60 + page * 40) + " 500 200 " +
                                  QByteArray::number(80 + page * 30) + " re f";
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " +
                       QByteArray::number(4 + page * 2) + " 0 R >>");
        // The length counts the stream's own bytes, without the line breaks around it.
        objects.append("<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream");
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is noted before the object is written, since the table must point at its
        // first byte. The first object starts at 9, right after the header line.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table has one entry more than there are objects, for the reserved entry 0.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // The format wants entries of exactly 20 bytes, hence the zero padding to ten digits and the
    // space before the line break.
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // Readers start at the end of the file: startxref gives the byte position of the table, and
    // /Root names the catalogue, which must stay object 1.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

std::shared_ptr<OpenCourseDevData> OpenCourseDevData::of(const DevServer &server)
{
    return ServerStores<OpenCourseDevData>::of(server);
}

QString OpenCourseDevData::timeText(const QDateTime &time)
{
    return SampleCalendar::text(time);
}

// All parts have a fixed width, from the year down to the milliseconds, so comparing these texts
// also puts them in order of time.
QString OpenCourseDevData::millisecondText(const QDateTime &time)
{
    return SampleCalendar::text(time, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}
