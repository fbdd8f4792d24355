#include "world/SampleCourses.h"

#include <QHash>

#include <algorithm>

namespace SampleCourses {

namespace {

constexpr qint64 kLi = 10001;
constexpr qint64 kHan = 10002;
constexpr qint64 kWang = 20001;

const QStringList kNames{
    QStringLiteral("高效沟通技巧"), QStringLiteral("时间管理实战"), QStringLiteral("团队协作与领导力"),
    QStringLiteral("客户服务礼仪"), QStringLiteral("项目管理基础"), QStringLiteral("商务写作入门"),
    QStringLiteral("安全生产规范"), QStringLiteral("财务知识普及"), QStringLiteral("销售谈判策略"),
    QStringLiteral("产品知识培训"), QStringLiteral("新员工入职指南"), QStringLiteral("职业素养提升"),
    QStringLiteral("情绪管理与压力调节"), QStringLiteral("数据分析思维"), QStringLiteral("演讲与表达"),
    QStringLiteral("问题分析与解决"), QStringLiteral("企业文化解读"), QStringLiteral("合规经营要点"),
    QStringLiteral("办公软件进阶"), QStringLiteral("会议组织技巧"), QStringLiteral("创新思维训练"),
    QStringLiteral("绩效沟通实务"), QStringLiteral("质量管理体系"), QStringLiteral("信息安全意识"),
    QStringLiteral("跨部门协作"), QStringLiteral("市场营销概论"), QStringLiteral("供应链管理"),
    QStringLiteral("辅导与反馈"), QStringLiteral("商务礼仪进阶"), QStringLiteral("战略规划入门"),
};

QList<Course> makeCourses()
{
    QList<Course> made;
    for (int i = 0; i < kNames.size(); ++i) {
        const bool management = i % 3 == 0;
        // Whole and half credits; 105 to 108, passed and failed by the first learner, give
        // 2, 3, 2.5 and 1.
        static const QHash<int, double> given{{4, 2}, {5, 3}, {6, 2.5}, {7, 1}};
        made.append(Course{101 + i, kNames.at(i), management ? QStringLiteral("GL") : QStringLiteral("TY"),
                           management ? QStringLiteral("管理") : QStringLiteral("通用"), given.value(i, 1 + (i % 4) * 0.5)});
    }
    return made;
}

// The first learner: every reading and pass state among the courses of the
// arrangement, the pass ways' samples where a course's detail shows one (112, whose first
// courseware is still being converted, not begun), and the last six courses learned but the
// scenario course 127. A pass way of reviewing the coursewares (or none) is passed by reading
// them all, so no such course is read through and not passed.
const QHash<qint64, Standing> &firstTenantStandings()
{
    static const QHash<qint64, Standing> standings{
        {101, {0, 1}}, {102, {1, 1}}, {103, {0, 1}}, {104, {2, 1}}, {105, {2, 4}}, {106, {2, 2}},
        {107, {2, 2}}, {108, {2, 4}}, {109, {1, 1}}, {110, {2, 2}}, {111, {0, 1}}, {112, {0, 1}},
        {113, {0, 1}}, {114, {2, 4}}, {115, {1, 1}}, {116, {0, 1}}, {117, {1, 1}}, {118, {2, 1}},
        {119, {1, 1}}, {120, {1, 1}}, {121, {1, 1}}, {122, {2, 1}}, {123, {2, 1}}, {124, {1, 1}},
        {125, {2, 2}}, {126, {2, 2}}, {127, {2, 1}}, {128, {2, 2}}, {129, {2, 2}}, {130, {2, 2}},
    };
    return standings;
}

// The first tenant's other learner: the courses of their post, one of their own choosing and
// one whose memory curve they failed.
const QHash<qint64, Standing> &secondLearnerStandings()
{
    static const QHash<qint64, Standing> standings{
        {101, {2, 2}}, {103, {1, 1}}, {104, {2, 1}}, {106, {2, 4}}, {109, {2, 2}}, {110, {2, 2}}, {118, {1, 1}},
    };
    return standings;
}

} // namespace

const QList<Course> &courses()
{
    static const QList<Course> all = makeCourses();
    return all;
}

const Course *course(qint64 id)
{
    const QList<Course> &all = courses();
    const auto found = std::find_if(all.begin(), all.end(), [id](const Course &c) { return c.id == id; });
    return found == all.end() ? nullptr : &*found;
}

double creditOf(qint64 courseId)
{
    if (courseId >= kFirstEarlierCourse && courseId < kFirstEarlierCourse + kEarlierCourses)
        courseId = courses().at(courseId - kFirstEarlierCourse).id;
    const Course *found = course(courseId);
    return found ? found->credit : 0;
}

bool offeredIn(const QString &tenant, qint64 courseId)
{
    if (tenant.compare(QStringLiteral("T01"), Qt::CaseInsensitive) == 0)
        return course(courseId) || (courseId >= kFirstEarlierCourse && courseId < kFirstEarlierCourse + kEarlierCourses);
    if (tenant.compare(QStringLiteral("T02"), Qt::CaseInsensitive) == 0)
        return courseId >= 101 && courseId < 126;
    return false;
}

bool hasExam(qint64 courseId)
{
    return courseId != 101 && courseId != 102;
}

Standing standingOf(qint64 userId, qint64 courseId)
{
    // The second tenant's learner has begun the first nineteen courses and finished none.
    if (userId == kWang)
        return courseId >= 101 && courseId < 120 ? Standing{1, 1} : Standing{0, 1};
    if (userId != kLi && userId != kHan)
        return Standing{0, 1};
    // The first tenant's learners learned every course of earlier years.
    if (courseId >= kFirstEarlierCourse && courseId < kFirstEarlierCourse + kEarlierCourses)
        return Standing{2, 2};
    return (userId == kLi ? firstTenantStandings() : secondLearnerStandings()).value(courseId, Standing{0, 1});
}

QList<Arranged> arrangementOf(qint64 userId)
{
    // Every action, reading and pass state of a learning row (the last passed without a pass
    // way), for the first learner; the second has one course to start.
    if (userId == kLi)
        return {{101, 1}, {102, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 3},
                {108, 3}, {109, 2}, {110, 4}, {111, 5}, {126, 1}};
    if (userId == kHan)
        return {{103, 1}};
    return {};
}

QList<qint64> studyTasksOf(qint64 userId)
{
    // A full page and seven more for the first learner, a short page for the second tenant's;
    // the first tenant's other learner has the one course of the arrangement.
    if (userId == kHan)
        return {103};
    const qint64 count = userId == kLi ? 27 : userId == kWang ? 19 : 0;
    QList<qint64> ids;
    for (qint64 id = 101; id < 101 + count; ++id)
        ids.append(id);
    return ids;
}

int resultDaysAgo(qint64 courseId)
{
    // Earlier years' courses a year and more ago, the others in the last weeks, the later
    // course the later result.
    if (courseId >= kFirstEarlierCourse)
        return 380 + int(courseId - kFirstEarlierCourse) * 9;
    return 3 + int(130 - courseId) * 2;
}

QList<qint64> postCoursesOf(qint64 userId)
{
    // Learned, under way and not begun courses for each learner; none for a user of no post.
    if (userId == kLi)
        return {106, 107, 102, 101, 111, 113};
    if (userId == kHan)
        return {103, 104, 109, 118};
    if (userId == kWang)
        return {111, 117, 120};
    return {};
}

} // namespace SampleCourses
