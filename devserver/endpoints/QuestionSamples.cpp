/*
 * Builds the question lists behind the sample exams, courses and practices. Small builders turn
 * text into ExamQuestion values, and five fixed lists plus one single question form the bank. The
 * functions that make a paper choose from it by position, mostly with an offset taken from an id:
 * scored papers go through bankPick, practice runs through bankMixed, and practiceExtras indexes
 * the lists itself. bankNumbered comes last, so that ids follow the final order. Nothing is random
 * or kept between calls, so the same arguments give the same questions with the same ids.
 */
#include "endpoints/QuestionSamples.h"

#include "DevServer.h"

#include <QJsonArray>

#include <algorithm>

namespace {

using BankKind = ExamQuestion::Kind;

// The address is made by plain joining, so the development address has to end in a slash.
QJsonObject bankPicture(const QString &name)
{
    return QJsonObject{{QStringLiteral("file_url"),
                        DevServer::developmentUrl(QStringLiteral("training")).toString() + QStringLiteral("pictures/") + name},
                       {QStringLiteral("file_name"), name}};
}

// An option without a picture still carries "imgs", as an empty array. Options hold no letter of
// their own: the first is A, the second B, so their order must stay in step with the question's
// answer letters.
QJsonObject bankOption(const QString &text, const QString &pictureName = QString())
{
    return QJsonObject{{QStringLiteral("content"), text},
                       {QStringLiteral("imgs"), pictureName.isEmpty() ? QJsonArray() : QJsonArray{bankPicture(pictureName)}}};
}

// The common builder of single choices, multiple choices and judgements. The answer is a string of
// letters that point at options by position: ACD marks the first, third and fourth. Id and score
// keep their defaults here, as they depend on the paper; bankNumbered and bankPick fill them in.
ExamQuestion bankChoice(BankKind kind, const QString &content, const QJsonArray &options, const QString &answer,
                    const QString &analysis, const QString &pictureName = QString())
{
    ExamQuestion question;
    question.kind = kind;
    question.content = content;
    question.options = options;
    question.answer = answer;
    question.analysis = analysis;
    // Without this check an empty name would become a picture entry whose address is only the
    // directory.
    if (!pictureName.isEmpty())
        question.imgs = QJsonArray{bankPicture(pictureName)};
    return question;
}

// A judgement borrows the letters of a choice, A for right and B for wrong, but passes no options,
// so the two labels are not part of the data.
ExamQuestion bankJudgement(const QString &content, bool right, const QString &analysis, const QString &pictureName = QString())
{
    return bankChoice(BankKind::Judgement, content, {}, right ? QStringLiteral("A") : QStringLiteral("B"), analysis, pictureName);
}

// One entry of `blanks` answers one gap, in the order of the gaps in the text. Several accepted
// wordings of one gap stand in the same entry with a bar between them, as in 执行|实施|Do.
ExamQuestion bankCompletion(const QString &content, const QStringList &blanks, const QString &analysis)
{
    ExamQuestion question;
    question.kind = BankKind::Completion;
    question.content = content;
    // Counted from the answers, not from the text, so the content must hold as many ____ as there
    // are entries. The PDCA question has two entries for its two gaps, though they list seven
    // wordings together.
    question.blankCount = int(blanks.size());
    question.answer = QJsonArray::fromStringList(blanks);
    question.analysis = analysis;
    return question;
}

ExamQuestion bankShortAnswer(const QString &content, const QString &reference, const QStringList &keyWords)
{
    ExamQuestion question;
    question.kind = BankKind::ShortAnswer;
    question.content = content;
    question.answer = reference;
    question.keyWords = keyWords;
    // The explanation is made from the key words: 倾听, 道歉, 方案 and 回访 give 要点：倾听、道歉、方案、回访。 Changing
    // a question's key words therefore changes its analysis too.
    question.analysis = QStringLiteral("要点：%1。").arg(keyWords.join(QStringLiteral("、")));
    return question;
}

// Twelve questions, chosen by position in bankPick and bankMixed: adding, removing or moving one
// changes what the existing sample papers show. An exam takes at most ten of them, so none comes
// twice in a paper.
QList<ExamQuestion> bankSingleChoices()
{
    const BankKind single = BankKind::SingleChoice;
    return {
        bankChoice(single, QStringLiteral("发现火情后，第一步应当做什么？"),
               {bankOption(QStringLiteral("立即报警并呼喊周围人员")), bankOption(QStringLiteral("先收拾个人物品")),
                bankOption(QStringLiteral("继续完成手头工作")), bankOption(QStringLiteral("打开所有门窗通风"))},
               QStringLiteral("A"), QStringLiteral("发现火情先报警、呼救，再视火势扑救或疏散。")),
        bankChoice(single, QStringLiteral("图中的干粉灭火器，使用前应先做什么？"),
               {bankOption(QStringLiteral("倒置摇晃十次")), bankOption(QStringLiteral("拔掉保险销")),
                bankOption(QStringLiteral("对准火焰顶部")), bankOption(QStringLiteral("检查生产日期"))},
               QStringLiteral("B"), QStringLiteral("使用口诀是提、拔、握、压：提起灭火器后先拔掉保险销。"),
               QStringLiteral("small.png")),
        bankChoice(single, QStringLiteral("接待客户时，合适的称呼是？"),
               {bankOption(QStringLiteral("直呼其名")), bankOption(QStringLiteral("“喂”")),
                bankOption(QStringLiteral("姓氏加先生或女士")), bankOption(QStringLiteral("不称呼"))},
               QStringLiteral("C"), QStringLiteral("以姓氏加先生或女士称呼客户，既礼貌又不失亲切。")),
        bankChoice(single, QStringLiteral("安全出口标志是下列哪一幅图的颜色？"),
               {bankOption(QStringLiteral("图一"), QStringLiteral("small.png")),
                bankOption(QStringLiteral("图二"), QStringLiteral("tall.png")),
                bankOption(QStringLiteral("图三"), QStringLiteral("large.jpg"))},
               QStringLiteral("A"), QStringLiteral("安全出口标志以绿色为底，图一是绿色。")),
        bankChoice(single, QStringLiteral("收到来历不明的邮件附件时，应当？"),
               {bankOption(QStringLiteral("直接打开查看")), bankOption(QStringLiteral("转发给同事确认")),
                bankOption(QStringLiteral("报告信息安全部门并删除")), bankOption(QStringLiteral("回复发件人询问"))},
               QStringLiteral("C"), QStringLiteral("可疑附件可能带有病毒，不要打开或转发，报告后删除。")),
        bankChoice(single, QStringLiteral("参加会议，应当何时到场？"),
               {bankOption(QStringLiteral("开始后五分钟")), bankOption(QStringLiteral("开始的那一刻")),
                bankOption(QStringLiteral("提前五分钟")), bankOption(QStringLiteral("有空再去"))},
               QStringLiteral("C"), QStringLiteral("提前到场，留出入座和准备的时间。")),
        bankChoice(single, QStringLiteral("客户投诉时，首先应当？"),
               {bankOption(QStringLiteral("耐心倾听")), bankOption(QStringLiteral("立即辩解")),
                bankOption(QStringLiteral("转给其他同事")), bankOption(QStringLiteral("挂断电话"))},
               QStringLiteral("A"), QStringLiteral("先听清客户的诉求，才能对症解决。")),
        bankChoice(single, QStringLiteral("离开座位时，办公电脑应当？"),
               {bankOption(QStringLiteral("锁定屏幕")), bankOption(QStringLiteral("保持登录")),
                bankOption(QStringLiteral("只关闭显示器")), bankOption(QStringLiteral("拔掉网线"))},
               QStringLiteral("A"), QStringLiteral("锁屏可以防止他人使用你的账号。")),
        bankChoice(single, QStringLiteral("下列哪一项属于个人敏感信息？"),
               {bankOption(QStringLiteral("公司名称")), bankOption(QStringLiteral("身份证号码")),
                bankOption(QStringLiteral("部门电话")), bankOption(QStringLiteral("办公地址"))},
               QStringLiteral("B"), QStringLiteral("身份证号码可以识别到个人，属于敏感信息。")),
        bankChoice(single, QStringLiteral("电气设备起火，不能采用哪种做法？"),
               {bankOption(QStringLiteral("切断电源")), bankOption(QStringLiteral("使用二氧化碳灭火器")),
                bankOption(QStringLiteral("直接用水浇灭")), bankOption(QStringLiteral("使用干粉灭火器"))},
               QStringLiteral("C"), QStringLiteral("水能导电，带电设备起火不能用水扑救。")),
        bankChoice(single, QStringLiteral("同事受伤流血，应当首先？"),
               {bankOption(QStringLiteral("按压止血并呼叫急救")), bankOption(QStringLiteral("立即搬动伤员")),
                bankOption(QStringLiteral("离开现场")), bankOption(QStringLiteral("拍照留证"))},
               QStringLiteral("A"), QStringLiteral("先止血、呼叫急救，不要随意搬动伤员。")),
        bankChoice(single, QStringLiteral("商务邮件的主题应当？"),
               {bankOption(QStringLiteral("留空")), bankOption(QStringLiteral("简明概括邮件内容")),
                bankOption(QStringLiteral("越长越好")), bankOption(QStringLiteral("全部使用大写字母"))},
               QStringLiteral("B"), QStringLiteral("主题让收件人一眼知道邮件的内容。")),
    };
}

// Six questions, the number practiceExtras divides by. The letters of each answer are in ascending
// order, a form new entries should keep.
QList<ExamQuestion> bankMultipleChoices()
{
    const BankKind multiple = BankKind::MultipleChoice;
    return {
        bankChoice(multiple, QStringLiteral("火灾疏散时，下列做法正确的有？"),
               {bankOption(QStringLiteral("沿安全出口指示方向撤离")), bankOption(QStringLiteral("乘坐电梯")),
                bankOption(QStringLiteral("用湿毛巾捂住口鼻")), bankOption(QStringLiteral("低姿前进")),
                bankOption(QStringLiteral("返回取贵重物品"))},
               QStringLiteral("ACD"), QStringLiteral("火灾时电梯可能断电，贵重物品不如生命要紧。")),
        bankChoice(multiple, QStringLiteral("良好的服务礼仪包括哪些？"),
               {bankOption(QStringLiteral("微笑问候")), bankOption(QStringLiteral("主动介绍")),
                bankOption(QStringLiteral("打断客户说话")), bankOption(QStringLiteral("认真倾听"))},
               QStringLiteral("ABD"), QStringLiteral("打断客户说话是失礼的表现。")),
        bankChoice(multiple, QStringLiteral("设置账号密码时应当？"),
               {bankOption(QStringLiteral("同时包含字母和数字")), bankOption(QStringLiteral("使用自己的生日")),
                bankOption(QStringLiteral("定期更换")), bankOption(QStringLiteral("多个系统共用一个密码"))},
               QStringLiteral("AC"), QStringLiteral("生日容易被猜到，共用密码会让一处泄露处处失守。")),
        bankChoice(multiple, QStringLiteral("危险品存放有哪些要求？"),
               {bankOption(QStringLiteral("分类存放")), bankOption(QStringLiteral("远离火源")),
                bankOption(QStringLiteral("标识清楚")), bankOption(QStringLiteral("随意堆放"))},
               QStringLiteral("ABC"), QStringLiteral("危险品要分类、隔离火源并清楚标识。")),
        bankChoice(multiple, QStringLiteral("有效沟通的要素有哪些？"),
               {bankOption(QStringLiteral("明确目的")), bankOption(QStringLiteral("选择合适的时机")),
                bankOption(QStringLiteral("只说不听")), bankOption(QStringLiteral("确认对方已经理解"))},
               QStringLiteral("ABD"), QStringLiteral("沟通是双向的，只说不听达不到目的。")),
        bankChoice(multiple, QStringLiteral("合规经营要求员工做到哪些？（选项二见图）"),
               {bankOption(QStringLiteral("遵守法律法规")), bankOption(QStringLiteral("如实记录业务"), QStringLiteral("small.png")),
                bankOption(QStringLiteral("收受客户礼金")), bankOption(QStringLiteral("保守商业秘密"))},
               QStringLiteral("ABD"), QStringLiteral("收受客户礼金违反廉洁规定。")),
    };
}

// Six questions, again the divisor in practiceExtras. An exam takes up to five, which leaves one
// to spare before a paper would repeat itself.
QList<ExamQuestion> bankJudgements()
{
    return {
        bankJudgement(QStringLiteral("灭火时应对准火焰根部喷射。"), true, QStringLiteral("对准根部才能压住火势。")),
        bankJudgement(QStringLiteral("可以把客户资料发到个人邮箱，方便在家办公。"), false,
                  QStringLiteral("客户资料不得存放在个人邮箱等公司以外的地方。")),
        bankJudgement(QStringLiteral("如图，与客户交谈时保持眼神交流是礼貌的表现。"), true,
                  QStringLiteral("眼神交流表示专注和尊重。"), QStringLiteral("tall.png")),
        bankJudgement(QStringLiteral("火灾时可以乘坐电梯疏散。"), false, QStringLiteral("火灾时电梯可能断电停运，应走楼梯。")),
        bankJudgement(QStringLiteral("发现安全隐患应及时上报。"), true, QStringLiteral("及时上报才能及时消除隐患。")),
        bankJudgement(QStringLiteral("会议纪要不必记录会议的决定事项。"), false, QStringLiteral("决定事项是会议纪要最重要的内容。")),
    };
}

// Completions of two blanks.
QList<ExamQuestion> bankTwoBlankCompletions()
{
    // Three questions of two gaps. bankMixed and practiceExtras draw their completions from this
    // list alone, so a practice never asks for three blanks.
    return {
        bankCompletion(QStringLiteral("火警电话是____，急救电话是____。"), {QStringLiteral("119"), QStringLiteral("120")},
                   QStringLiteral("记住火警 119、急救 120。")),
        bankCompletion(QStringLiteral("服务“三声”：来有迎声、问有____声、走有____声。"), {QStringLiteral("答"), QStringLiteral("送")},
                   QStringLiteral("来有迎声、问有答声、走有送声。")),
        bankCompletion(QStringLiteral("PDCA 循环的四个阶段是计划、____、检查和____。"),
                   {QStringLiteral("执行|实施|Do"), QStringLiteral("处理|改进|行动|Act")},
                   QStringLiteral("计划（Plan）、执行（Do）、检查（Check）、处理（Act）。")),
    };
}

// Standing apart from the two-gap list lets examPaper give it a worth of its own: 7.5 points for
// three gaps, the same 2.5 a gap as the others at 5 points for two.
ExamQuestion bankThreeBlankCompletion()
{
    return bankCompletion(QStringLiteral("“三不伤害”是指：不伤害____，不伤害____，不被____伤害。"),
                      {QStringLiteral("自己|自身"), QStringLiteral("他人|别人"), QStringLiteral("他人|别人")},
                      QStringLiteral("不伤害自己，不伤害他人，不被他人伤害。"));
}

// Every key word also occurs literally in its reference answer, so the reference itself holds all
// the points looked for. A new question should keep to that.
QList<ExamQuestion> bankShortAnswers()
{
    return {
        bankShortAnswer(QStringLiteral("简述发生火灾时的疏散要点。"),
                    QStringLiteral("保持冷静，用湿毛巾捂住口鼻，低姿沿安全出口方向撤离，不乘坐电梯。"),
                    {QStringLiteral("湿毛巾"), QStringLiteral("低姿"), QStringLiteral("安全出口"), QStringLiteral("电梯")}),
        bankShortAnswer(QStringLiteral("简述处理客户投诉的基本步骤。"),
                    QStringLiteral("倾听客户诉求，表示理解并道歉，提出解决方案，落实后回访。"),
                    {QStringLiteral("倾听"), QStringLiteral("道歉"), QStringLiteral("方案"), QStringLiteral("回访")}),
        bankShortAnswer(QStringLiteral("简述保护公司信息安全的日常做法。"),
                    QStringLiteral("使用复杂密码并定期更换，离开座位时锁屏，不打开可疑邮件，不外传客户资料。"),
                    {QStringLiteral("密码"), QStringLiteral("锁屏"), QStringLiteral("邮件"), QStringLiteral("资料")}),
    };
}

// `count` questions of the list from `offset` on, going round; each worth `points`.
QList<ExamQuestion> bankPick(const QList<ExamQuestion> &list, qint64 offset, int count, double points)
{
    QList<ExamQuestion> picked;
    // The test for an empty list also keeps the % below from dividing by zero; such a pick gives
    // no questions.
    for (int i = 0; i < count && !list.isEmpty(); ++i) {
        // The question is copied before it gets its score, so the list passed in stays unscored.
        // With offset 3005 and the twelve single choices, 3005 % 12 is 5, so three picks take
        // positions 5, 6 and 7. The offset must not be negative, since % would then give a
        // negative position. A count above the list's size repeats questions.
        ExamQuestion question = list.at((offset + i) % list.size());
        question.score = points;
        picked.append(question);
    }
    return picked;
}

// Ids in order: "<prefix>_01", "<prefix>_02"…
QList<ExamQuestion> bankNumbered(QList<ExamQuestion> questions, const QString &prefix)
{
    // The list is a copy taken by value, so the caller's own stays as it was. The number is padded
    // to two digits but not cut: the ninth of prefix e3005 is e3005_09, and a hundredth would end
    // in _100.
    for (int i = 0; i < questions.size(); ++i)
        questions[i].id = QStringLiteral("%1_%2").arg(prefix).arg(i + 1, 2, 10, QLatin1Char('0'));
    return questions;
}

// Choices, judgements and completions in turn, as a practice asks them.
QList<ExamQuestion> bankMixed(qint64 offset, int count)
{
    // Single choices stand here twice, so they make up two of every five questions. The order of
    // this list is the order of kinds within a practice.
    const QList<QList<ExamQuestion>> kinds{bankSingleChoices(), bankJudgements(), bankMultipleChoices(), bankSingleChoices(),
                                           bankTwoBlankCompletions()};
    QList<ExamQuestion> questions;
    for (int i = 0; i < count; ++i) {
        const QList<ExamQuestion> &kind = kinds.at(i % kinds.size());
        // The step i chooses both the kind and the position in it. From offset 0 the first five
        // are single choice 0, judgement 1, multiple choice 2, single choice 3 and completion 4 %
        // 3 = 1. Up to 15 questions come out distinct; the sixteenth repeats the fourth, as
        // positions 3 and 15 are the same among twelve. Scores are not set here.
        questions.append(kind.at((offset + i) % kind.size()));
    }
    return questions;
}

} // namespace

namespace QuestionSamples {

QList<ExamQuestion> examPaper(qint64 examId)
{
    QList<ExamQuestion> paper;
    if (examId == 3005) {
        // 30 + 20 + 10 + 20 + 20 points make 100. The offset wraps round in the short lists: 3005
        // % 6 is 5, so the two multiple choices are the last and then the first.
        paper += bankPick(bankSingleChoices(), examId, 3, 10);
        paper += bankPick(bankMultipleChoices(), examId, 2, 10);
        paper += bankPick(bankJudgements(), examId, 2, 5);
        paper += bankPick(bankTwoBlankCompletions(), examId, 2, 10);
        paper += bankPick(bankShortAnswers(), examId, 1, 20);
    } else {
        // 25 + 25 + 12.5 + 10 + 7.5 + 20 points make 100; changing a count or a worth here needs
        // another line to make up for it. No count exceeds its list, so a paper holds no question
        // twice.
        paper += bankPick(bankSingleChoices(), examId, 10, 2.5);
        paper += bankPick(bankMultipleChoices(), examId, 5, 5);
        paper += bankPick(bankJudgements(), examId, 5, 2.5);
        paper += bankPick(bankTwoBlankCompletions(), examId, 2, 5);
        // A list of one question, so the offset stays 0 whatever the exam.
        paper += bankPick({bankThreeBlankCompletion()}, 0, 1, 7.5);
        paper += bankPick(bankShortAnswers(), examId, 2, 10);
    }
    return bankNumbered(paper, QStringLiteral("e%1").arg(examId));
}

QList<ExamQuestion> coursePaper(qint64 courseId)
{
    QList<ExamQuestion> paper;
    // 32 + 24 + 16 + 12 + 16 points make 100.
    paper += bankPick(bankSingleChoices(), courseId, 8, 4);
    paper += bankPick(bankMultipleChoices(), courseId, 4, 6);
    paper += bankPick(bankJudgements(), courseId, 4, 4);
    paper += bankPick(bankTwoBlankCompletions(), courseId, 2, 6);
    paper += bankPick(bankShortAnswers(), courseId, 2, 8);
    return bankNumbered(paper, QStringLiteral("c%1").arg(courseId));
}

// `run` counts from 0 while the id shows it from 1. Each run moves the offset on by `count`:
// course 12, level 2, run 1 and 5 questions give 12 + 6 + 5 = 23, with ids from x12_2_2_01 on. The
// run is part of the id, so the same bank question has another id in another run.
QList<ExamQuestion> exerciseRun(qint64 courseId, qint64 passLevel, int run, int count)
{
    return bankNumbered(bankMixed(courseId + passLevel * 3 + qint64(run) * count, count),
                    QStringLiteral("x%1_%2_%3").arg(courseId).arg(passLevel).arg(run + 1));
}

// The offset is fixed at 0, so a larger pool begins with the same questions and ids as a smaller
// one.
QList<ExamQuestion> rule21Pool(int count)
{
    return bankNumbered(bankMixed(0, count), QStringLiteral("r21"));
}

QList<ExamQuestion> practiceExtras(const QString &nodeId)
{
    // A node id that is not a number reads as 0, which chooses the first question of each list.
    const qint64 offset = nodeId.toLongLong();
    // The divisors are the sizes of the four lists and must follow them: too large a divisor would
    // reach past the end, too small a one would leave questions out. Node 10 gets positions 4, 4,
    // 1 and 1, numbered p10_01 to p10_04.
    QList<ExamQuestion> extras{bankMultipleChoices().at(offset % 6), bankJudgements().at(offset % 6),
                               bankTwoBlankCompletions().at(offset % 3), bankShortAnswers().at(offset % 3)};
    return bankNumbered(extras, QStringLiteral("p%1").arg(nodeId));
}

QJsonObject countsOf(const QList<ExamQuestion> &paper)
{
    // Counts by kind, so the two-gap and three-gap completions of an exam fall together: 2 + 1
    // gives a "completion_count" of 3.
    auto count = [&paper](BankKind kind) {
        // The cast gives QJsonValue a type it has a constructor for; the iterator's difference
        // type may differ from qint64 by platform.
        return qint64(std::count_if(paper.begin(), paper.end(), [kind](const ExamQuestion &q) { return q.kind == kind; }));
    };
    return QJsonObject{{QStringLiteral("exercise_count"), qint64(paper.size())},
                       {QStringLiteral("single_choice_count"), count(BankKind::SingleChoice)},
                       {QStringLiteral("multi_choice_count"), count(BankKind::MultipleChoice)},
                       {QStringLiteral("judgement_count"), count(BankKind::Judgement)},
                       {QStringLiteral("completion_count"), count(BankKind::Completion)},
                       {QStringLiteral("short_answer_count"), count(BankKind::ShortAnswer)}};
}

// Only bankPick sets scores, so the total has meaning for the exam and course papers. Their
// halves, such as 2.5 and 7.5, are exact in binary, so the sum is exactly 100 without rounding.
double totalScoreOf(const QList<ExamQuestion> &paper)
{
    double total = 0;
    for (const ExamQuestion &question : paper)
        total += question.score;
    return total;
}

} // namespace QuestionSamples
