#pragma once

#include "DevServer.h"

#include <QHash>
#include <QObject>

#include <memory>

// The sample data of one kind for each running server: installing endpoints again replaces
// the server's store, and a server's store goes with the server.
template<class Store>
class ServerStores
{
public:
    static std::shared_ptr<Store> of(const DevServer &server) { return table().value(&server); }

    static void set(DevServer &server, std::shared_ptr<Store> store)
    {
        const bool first = !table().contains(&server);
        table().insert(&server, std::move(store));
        if (first)
            QObject::connect(&server, &QObject::destroyed, [key = &server] { table().remove(key); });
    }

private:
    static QHash<const DevServer *, std::shared_ptr<Store>> &table()
    {
        static QHash<const DevServer *, std::shared_ptr<Store>> stores;
        return stores;
    }
};
