#pragma once

#include <QList>
#include <QString>

class QImage;

// A person of the sample world: who they are on every service, so that a name, a department
// or a photo read on one screen is the one the next screen shows.
struct SamplePerson
{
    qint64 id = 0;
    QString name;
    QString department;
    QString post;
    QString levelName;
    QString signature;
    // Some people never set a photo: every answer leaves theirs empty.
    bool hasPhoto = true;
};

// The sample world's people, each defined once; every answer that names a person reads them
// from here.
namespace SamplePeople {

constexpr qint64 kLi = 10001;
constexpr qint64 kHan = 10002;
constexpr qint64 kWang = 20001;
constexpr qint64 kZhaoQiang = 20002;
constexpr qint64 kZhang = 10003;
constexpr qint64 kZhaoMin = 10004;

const QList<SamplePerson> &all();
// Null for an id no sample person has.
const SamplePerson *byId(qint64 id);
// The person's name; `fallback` for an id no sample person has.
QString nameOf(qint64 id, const QString &fallback = {});

// Where the photo of a person is served, below the training service: the same address in
// every answer, as the app caches pictures by address. Colleagues who are no sample person
// share one generic photo; a person without a photo has none (empty).
QString photoPath(qint64 id);
// The photo's full address on the training service's development address (answers name the
// port the service really listens on).
QString photoAddress(qint64 id);
// Ids whose own photo is served at photoPath().
QList<qint64> withOwnPhoto();

// The person's photo, square, drawn in the person's own pattern.
QImage photoOf(qint64 id);

} // namespace SamplePeople
