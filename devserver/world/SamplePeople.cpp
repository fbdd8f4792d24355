#include "world/SamplePeople.h"

#include "DevServer.h"
#include "world/SamplePictures.h"

#include <QImage>

namespace SamplePeople {

const QList<SamplePerson> &all()
{
    static const QList<SamplePerson> people{
        {kLi, QStringLiteral("李雷"), QStringLiteral("研发部"), QStringLiteral("工程师"), QStringLiteral("学习达人"),
         QStringLiteral("每天进步一点点")},
        {kHan, QStringLiteral("韩梅梅"), QStringLiteral("市场部"), QStringLiteral("经理"), QStringLiteral("学习达人"),
         QStringLiteral("学而不思则罔")},
        {kWang, QStringLiteral("王芳"), QStringLiteral("培训中心"), QStringLiteral("讲师"), QStringLiteral("学习达人"),
         QStringLiteral("教学相长")},
        {kZhaoQiang, QStringLiteral("赵强"), QStringLiteral("总经办"), QStringLiteral("总监"), QStringLiteral("学神"),
         QStringLiteral("每天进步一点点")},
        // The colleague without a signature, and the one without a photo.
        {kZhang, QStringLiteral("张伟"), QStringLiteral("人事部"), QStringLiteral("专员"), QStringLiteral("新手"), QString()},
        {kZhaoMin, QStringLiteral("赵敏"), QStringLiteral("财务部"), QStringLiteral("专员"), QStringLiteral("学习达人"),
         QStringLiteral("数字会说话"), false},
        // The Q&A community's regulars.
        {30001, QStringLiteral("张伟"), QStringLiteral("客户端组"), QStringLiteral("专员"), QStringLiteral("学习达人"),
         QStringLiteral("客户端组：乐于分享，欢迎交流")},
        {30002, QStringLiteral("刘洋"), QStringLiteral("服务端组"), QStringLiteral("专员"), QStringLiteral("新手"), QString()},
        {30003, QStringLiteral("陈静"), QStringLiteral("人力资源部"), QStringLiteral("专员"), QStringLiteral("学习达人"),
         QStringLiteral("人力资源部：乐于分享，欢迎交流")},
        {30004, QStringLiteral("杨敏"), QStringLiteral("华东区"), QStringLiteral("专员"), QStringLiteral("新手"),
         QStringLiteral("华东区：乐于分享，欢迎交流")},
        {30005, QStringLiteral("赵磊"), QStringLiteral("上海办"), QStringLiteral("专员"), QStringLiteral("学习达人"),
         QStringLiteral("上海办：乐于分享，欢迎交流")},
    };
    return people;
}

const SamplePerson *byId(qint64 id)
{
    for (const SamplePerson &person : all()) {
        if (person.id == id)
            return &person;
    }
    return nullptr;
}

QString nameOf(qint64 id, const QString &fallback)
{
    const SamplePerson *person = byId(id);
    return person ? person->name : fallback;
}

QString photoPath(qint64 id)
{
    const SamplePerson *person = byId(id);
    if (!person)
        return QStringLiteral("pictures/small.png");
    return person->hasPhoto ? QStringLiteral("pictures/people/%1.jpg").arg(id) : QString();
}

QString photoAddress(qint64 id)
{
    const QString path = photoPath(id);
    return path.isEmpty() ? QString() : DevServer::developmentUrl(QStringLiteral("training")).resolved(QUrl(path)).toString();
}

QList<qint64> withOwnPhoto()
{
    QList<qint64> ids;
    for (const SamplePerson &person : all()) {
        if (person.hasPhoto)
            ids.append(person.id);
    }
    return ids;
}

QImage photoOf(qint64 id)
{
    return SamplePictures::gradient(int(id % 9), QSize(240, 240));
}

} // namespace SamplePeople
