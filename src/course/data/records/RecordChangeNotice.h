#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

// Tells the views that show a record which of its fields changed, so that a view follows a
// record other code changes in place (a count-down, a counter). Observers belong to one
// record: a copy of the record starts without any.
class RecordChangeNotice final
{
public:
    using Observer = std::function<void(const QString &field)>;

    RecordChangeNotice() = default;
    RecordChangeNotice(const RecordChangeNotice &) {}
    RecordChangeNotice &operator=(const RecordChangeNotice &) { return *this; }

    // A token for removeObserver, never 0.
    int observe(Observer observer)
    {
        const int token = m_nextToken++;
        m_observers.append({token, std::move(observer)});
        return token;
    }
    void removeObserver(int token)
    {
        m_observers.removeIf([token](const auto &entry) { return entry.first == token; });
    }
    // Observers may remove themselves (or others) while they are told.
    void post(const QString &field) const
    {
        const auto observers = m_observers;
        for (const auto &[token, observer] : observers) {
            const bool stillThere = std::any_of(m_observers.cbegin(), m_observers.cend(),
                                                [token = token](const auto &entry) { return entry.first == token; });
            if (stillThere && observer)
                observer(field);
        }
    }
    int observerCount() const { return int(m_observers.size()); }

private:
    QList<std::pair<int, Observer>> m_observers;
    int m_nextToken = 1;
};
