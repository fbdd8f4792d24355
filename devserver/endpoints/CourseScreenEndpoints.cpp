/*
 * Adjusts chosen sample courses in CourseDevData so that they show particular states, and serves a
 * drawn cover for each course. The shared records are changed in place, so the courses must
 * already be there; an id that is not found is skipped. Pass ways come from sampleTask, some with
 * extra keys added before they are stored. Cover routes are made from the course list as it stands
 * at install time.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include <memory>

// What the course list and the course detail need of the sample courses: every state of a
// pass way, of a courseware and of a description, and a cover picture for each course.
namespace {

// The numbers are stored unchecked, so a caller can ask for more finished than the total. The
// reward and today's figures are defaults that a caller may overwrite by inserting the key again.
QJsonObject sampleTask(qint64 passType, qint64 learningType, qint64 passState, double total, double finish)
{
    QJsonObject task{{QStringLiteral("pass_type"), passType},
                     {QStringLiteral("learning_type"), learningType},
                     {QStringLiteral("pass_level"), 0},
                     {QStringLiteral("reward_coin"), 200},
                     {QStringLiteral("reward_exp"), 100},
                     {QStringLiteral("total_learn_num"), total},
                     {QStringLiteral("finish_learn_num"), finish},
                     {QStringLiteral("today_learn_num"), 1},
                     {QStringLiteral("today_finish_num"), 0}};
    // 0: the service leaves the state out (not started).
    if (passState != 0)
        task.insert(QStringLiteral("pass_state"), passState);
    return task;
}

// Depends on the id alone, so a course keeps its picture from one run to the next.
QByteArray coverPicture(qint64 courseId)
{
    QImage image(240, 180, QImage::Format_RGB32);
    QPainter painter(&image);
    // The factor sets neighbouring ids 37 degrees of hue apart, and the remainder keeps the hue
    // below 360: 112 gives 4144 % 360 = 184, and 113 gives 221.
    const QColor from = QColor::fromHsv(int(courseId * 37 % 360), 150, 200);
    QLinearGradient gradient(0, 0, 240, 180);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, from.darker(160));
    // A new QImage has undefined pixels, so this fill must cover the whole picture.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPoint(170, 60), 36, 36);
    painter.drawRect(30, 120, 180, 14);
    // Painting has to be finished before the image is encoded.
    painter.end();
    return Endpoints::pngBytes(image);
}

} // namespace

namespace Endpoints {

void installCourseScreens(DevServer &server)
{
    CourseDevData &data = CourseDevData::of(server);
    // Replaces the whole pass way with a copy, so extra keys must be inserted before the call.
    auto setPassWay = [&data](qint64 id, const QJsonObject &task) {
        if (CourseDevData::Course *course = data.course(id))
            course->passWay = task;
    };
    setPassWay(107, sampleTask(1, 2, 2, 3, 3));
    setPassWay(108, sampleTask(4, 1, 4, 3, 1));
    QJsonObject memory = sampleTask(6, 1, 1, 5, 1);
    memory.insert(QStringLiteral("to_begin"), 3);
    memory.insert(QStringLiteral("to_expire"), 5);
    setPassWay(109, memory);
    // State 0, so this task has no "pass_state" key at all.
    QJsonObject use = sampleTask(5, 3, 0, 3, 0);
    use.insert(QStringLiteral("remark"), QStringLiteral("每天完成一次情景演练"));
    setPassWay(110, use);
    setPassWay(112, sampleTask(-1, 1, 0, 1, 0));
    QJsonObject daily = sampleTask(1, 3, 1, 5, 2);
    // Replaces the 0 that sampleTask wrote.
    daily.insert(QStringLiteral("today_finish_num"), 1);
    setPassWay(113, daily);
    setPassWay(114, sampleTask(6, 1, 4, 5, 2));
    // Five finished of three, and in 116 none of zero: the edges of a progress figure, the second
    // with a zero divisor.
    setPassWay(115, sampleTask(1, 1, 1, 3, 5));
    setPassWay(116, sampleTask(4, 2, 1, 0, 0));
    setPassWay(117, sampleTask(3, 1, 1, 2, 1));
    setPassWay(118, sampleTask(4, 1, 1, 2, 1));

    if (CourseDevData::Course *course = data.course(111)) {
        // The key is taken out, which a reader can tell from a rating of 0.
        course->info.remove(QStringLiteral("star_level"));
        course->info.insert(QStringLiteral("course_info"),
                            QStringLiteral("本课程面向一线管理者，系统讲解情绪的来源与表现。\n"
                                           "第一部分介绍压力的识别方法与常见误区。\n"
                                           "第二部分通过案例练习情绪表达与倾听。\n"
                                           "第三部分给出团队中化解冲突的实用步骤。\n"
                                           "第四部分提供日常自我调节的小工具。\n"
                                           "结课后请完成全部课件并参加挑战。"));
    }
    if (CourseDevData::Course *course = data.course(120))
        course->info.insert(QStringLiteral("course_info"), QStringLiteral("  \n "));
    // A courseware whose file is still being converted: no address yet.
    if (CourseDevData::Course *course = data.course(112)) {
        // JSON values are copies, so the change is written back level by level: node, node list,
        // chapter, course. The course needs at least one chapter with one node, as replace works
        // only on an existing index.
        QJsonObject chapter = course->chapters.at(0).toObject();
        QJsonArray nodes = chapter.value(QStringLiteral("chapter_node_list")).toArray();
        QJsonObject first = nodes.at(0).toObject();
        first.remove(QStringLiteral("courseware_url"));
        nodes.replace(0, first);
        chapter.insert(QStringLiteral("chapter_node_list"), nodes);
        course->chapters.replace(0, chapter);
    }
    for (const CourseDevData::Course &course : std::as_const(data.courses)) {
        const qint64 id = course.info.value(QStringLiteral("course_id")).toInteger();
        // Shared so that the handler can fill it although its captures are const, and so that
        // copies of the handler use one picture.
        auto bytes = std::make_shared<QByteArray>();
        server.route(
            QStringLiteral("training"), "GET", QStringLiteral("files/cover%1.png").arg(id),
            [bytes, id](const DevRequest &) {
                // Drawn on the first request and reused afterwards.
                if (bytes->isEmpty())
                    *bytes = coverPicture(id);
                return DevResponse::text(*bytes, 200, "image/png");
            },
            false);
    }
}

} // namespace Endpoints
