#include "platform/ModuleLoader.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include <dlfcn.h>

namespace {

// The modules are built beside the layer libraries; where this library was loaded from is
// where they are, whatever the program's own folder.
QString moduleFolder()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&ModuleLoader::resolve), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QString modulePath(const char *name)
{
    return moduleFolder() + QStringLiteral("/lib") + QString::fromLatin1(name) + QStringLiteral(".so");
}

} // namespace

bool ModuleLoader::preload(const char *name)
{
    // Loaded for good, as by resolve(): unloading would undo the point.
    QLibrary library(modulePath(name));
    return library.load();
}

QFunctionPointer ModuleLoader::resolve(const char *name, const char *symbol)
{
    QLibrary library(modulePath(name));
    if (!library.load()) {
        qWarning().noquote() << "module" << name << "cannot be loaded:" << library.errorString();
        return nullptr;
    }
    // The library stays loaded: objects of it live until the process ends.
    const QFunctionPointer entry = library.resolve(symbol);
    if (!entry)
        qWarning().noquote() << "module" << name << "has no entry" << symbol;
    return entry;
}
