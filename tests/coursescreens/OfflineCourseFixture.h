#pragma once

#include "PlayerFixture.h"

// A test of the screens that read a downloaded course: the player stage with the fixture
// course 901 (version "3") downloaded for li, its package unpacked in li's folder.
class OfflineCourseTest : public PlayerTest
{
protected:
    static constexpr qint64 kOffline = 901;

    void SetUp() override;

    CourseModel::Ptr offlineCourse() const { return m_offline; }
    // The downloaded record's courseware with the node id.
    CourseWareModel::Ptr offlineWare(const QString &nodeId) const { return wareOf(m_offline, nodeId); }
    QString packageFile(const QString &name) const;
    // The two-page PDF put where the remote-file cache keeps its copy of `url`.
    QString placeInCache(const QUrl &url) const;

private:
    CourseModel::Ptr m_offline;
};
