/*
 * Keeps a locked table of served devices by token, and gives GStreamer a source element that reads
 * them. serve enters a device and returns its address; the element checks that address in set_uri,
 * looks it up again in start, and shares the entry with the table until stop. Reads in fill and
 * the removal in withdraw meet at the entry's own lock. No code here holds the table's lock and an
 * entry's lock together, so the two cannot deadlock.
 */
#include "platform/media/engine/DeviceMediaSource.h"

#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QRandomGenerator>

#include <gst/base/gstbasesrc.h>
#include <gst/gst.h>

#include <memory>
#include <utility>

namespace {

constexpr char kScheme[] = "lumoradevice";
constexpr char kElementName[] = "lumoradevicesrc";

// One device handed out. Reads and the withdrawal take turns on it; after the withdrawal the
// device is gone and reads fail.
struct ServedDevice
{
    // Guards the device and its read position, which a seek and the read after it depend on. The
    // size needs no lock, as it is set before the entry enters the table.
    QMutex lock;
    QIODevice *device = nullptr;
    qint64 size = 0;
};

struct Registry
{
    QMutex lock;
    QHash<QByteArray, std::shared_ptr<ServedDevice>> devices;
};

Registry &servedDevices()
{
    static Registry devices;
    return devices;
}

// Copies the shared handle under the table's lock, so the entry outlives its removal from the
// table. Null for another scheme or an unknown token; the path plays no part in the lookup.
std::shared_ptr<ServedDevice> servedAt(const QUrl &address)
{
    if (address.scheme() != QLatin1String(kScheme))
        return nullptr;
    Registry &all = servedDevices();
    QMutexLocker locker(&all.lock);
    return all.devices.value(address.host().toLatin1());
}

// The source element: a random-access byte source, so the demuxer above it runs in pull mode
// and a seek costs one read at the new offset, as with a file.
struct DeviceSrc
{
    // Must stay first: the framework and the casts here treat a pointer to the element as a
    // pointer to its GstBaseSrc.
    GstBaseSrc parent;
    gchar *uri;
    // Held from start to stop, so that a withdrawal meanwhile leaves a device-less entry
    // rather than a dangling one.
    std::shared_ptr<ServedDevice> *served;
};

struct DeviceSrcClass
{
    GstBaseSrcClass parent;
};

void device_src_uri_handler_init(gpointer iface, gpointer);

G_DEFINE_TYPE_WITH_CODE(DeviceSrc, device_src, GST_TYPE_BASE_SRC,
                        G_IMPLEMENT_INTERFACE(GST_TYPE_URI_HANDLER, device_src_uri_handler_init))

DeviceSrc *deviceSrc(gpointer instance)
{
    return reinterpret_cast<DeviceSrc *>(instance);
}

void device_src_finalize(GObject *object)
{
    DeviceSrc *self = deviceSrc(object);
    g_free(self->uri);
    // GObject allocates the element without running C++ constructors or destructors, so the handle
    // lives on the heap and is deleted by hand.
    delete self->served;
    G_OBJECT_CLASS(device_src_parent_class)->finalize(object);
}

gboolean device_src_start(GstBaseSrc *src)
{
    DeviceSrc *self = deviceSrc(src);
    // Looked up again, since the device may have been withdrawn after set_uri accepted the
    // address.
    std::shared_ptr<ServedDevice> served = servedAt(QUrl::fromEncoded(self->uri ? self->uri : ""));
    if (!served) {
        GST_ELEMENT_ERROR(src, RESOURCE, NOT_FOUND, (nullptr), ("no device is served at %s", self->uri));
        return FALSE;
    }
    delete self->served;
    self->served = new std::shared_ptr<ServedDevice>(std::move(served));
    return TRUE;
}

gboolean device_src_stop(GstBaseSrc *src)
{
    DeviceSrc *self = deviceSrc(src);
    delete self->served;
    self->served = nullptr;
    return TRUE;
}

gboolean device_src_get_size(GstBaseSrc *src, guint64 *size)
{
    DeviceSrc *self = deviceSrc(src);
    if (!self->served)
        return FALSE;
    *size = guint64((*self->served)->size);
    return TRUE;
}

gboolean device_src_is_seekable(GstBaseSrc *)
{
    return TRUE;
}

GstFlowReturn device_src_fill(GstBaseSrc *src, guint64 offset, guint length, GstBuffer *buffer)
{
    DeviceSrc *self = deviceSrc(src);
    if (!self->served)
        return GST_FLOW_ERROR;
    ServedDevice &served = **self->served;
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE))
        return GST_FLOW_ERROR;
    // Stays -1 when the device was withdrawn or the seek fails, so both end in the same error as a
    // failed read.
    qint64 read = -1;
    {
        QMutexLocker locker(&served.lock);
        if (served.device && served.device->seek(qint64(offset)))
            read = served.device->read(reinterpret_cast<char *>(map.data), qint64(qMin<gsize>(length, map.size)));
    }
    gst_buffer_unmap(buffer, &map);
    if (read < 0) {
        GST_ELEMENT_ERROR(src, RESOURCE, READ, (nullptr), ("the device can no longer be read"));
        return GST_FLOW_ERROR;
    }
    if (read == 0)
        return GST_FLOW_EOS;
    // A read may come up short: with 500 bytes left of 4096 asked at offset 10000, the buffer
    // shrinks to 500 and its end offset becomes 10500.
    gst_buffer_resize(buffer, 0, gssize(read));
    GST_BUFFER_OFFSET(buffer) = offset;
    GST_BUFFER_OFFSET_END(buffer) = offset + guint64(read);
    return GST_FLOW_OK;
}

void device_src_class_init(DeviceSrcClass *klass)
{
    G_OBJECT_CLASS(klass)->finalize = device_src_finalize;
    GstElementClass *element = GST_ELEMENT_CLASS(klass);
    gst_element_class_set_static_metadata(element, "Device source", "Source/File",
                                          "Reads a device of this process at random offsets", "Lumora");
    static GstStaticPadTemplate source = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
    gst_element_class_add_static_pad_template(element, &source);
    GstBaseSrcClass *base = GST_BASE_SRC_CLASS(klass);
    base->start = device_src_start;
    base->stop = device_src_stop;
    base->get_size = device_src_get_size;
    base->is_seekable = device_src_is_seekable;
    base->fill = device_src_fill;
}

void device_src_init(DeviceSrc *self)
{
    self->uri = nullptr;
    self->served = nullptr;
    // Makes the offsets that fill receives byte positions, ready for seek.
    gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_BYTES);
}

GstURIType device_src_uri_type(GType)
{
    return GST_URI_SRC;
}

const gchar *const *device_src_protocols(GType)
{
    static const gchar *const protocols[] = {kScheme, nullptr};
    return protocols;
}

gchar *device_src_get_uri(GstURIHandler *handler)
{
    return g_strdup(deviceSrc(handler)->uri);
}

gboolean device_src_set_uri(GstURIHandler *handler, const gchar *uri, GError **error)
{
    DeviceSrc *self = deviceSrc(handler);
    // When paused or playing, start has already taken the entry, so a new address would not match
    // what is being read.
    if (GST_STATE(self) > GST_STATE_READY) {
        g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_BAD_STATE, "The address of a running source stays");
        return FALSE;
    }
    if (!servedAt(QUrl::fromEncoded(uri))) {
        g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_BAD_REFERENCE, "No device is served at %s", uri);
        return FALSE;
    }
    g_free(self->uri);
    self->uri = g_strdup(uri);
    return TRUE;
}

void device_src_uri_handler_init(gpointer iface, gpointer)
{
    auto *handler = static_cast<GstURIHandlerInterface *>(iface);
    handler->get_type = device_src_uri_type;
    handler->get_protocols = device_src_protocols;
    handler->get_uri = device_src_get_uri;
    handler->set_uri = device_src_set_uri;
}

// The element is registered with the framework once a process, the first time a device is
// served.
bool elementRegistered()
{
    // A failure is kept as well: this is worked out once, and serve then refuses devices for the
    // rest of the process.
    static const bool registered = gst_init_check(nullptr, nullptr, nullptr)
                                   && gst_element_register(nullptr, kElementName, GST_RANK_PRIMARY, device_src_get_type());
    return registered;
}

} // namespace

QUrl DeviceMediaSource::serve(QIODevice *device, const QString &fileName)
{
    // The checks come before anything is taken over, so a refused device stays with its caller.
    // Registration is tried last, only for a device that passed the others.
    if (!device || !device->isOpen() || !device->isReadable() || device->isSequential() || device->parent()
        || !elementRegistered())
        return {};
    // Four 32-bit numbers of eight hex digits each, padded so that 0xab gives 000000ab, make 32
    // characters. They are lower case, which matters because QUrl lowers the case of a host and
    // the lookup is exact.
    QByteArray token;
    for (int i = 0; i < 4; ++i)
        token += QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
    auto served = std::make_shared<ServedDevice>();
    served->device = device;
    served->size = device->size();
    {
        Registry &all = servedDevices();
        QMutexLocker locker(&all.lock);
        all.devices.insert(token, std::move(served));
    }
    // For example, folder/clip.mp4 gives the path /clip.mp4, and a name with no last part gives
    // /media.
    const QString last = fileName.section(QLatin1Char('/'), -1);
    QUrl address;
    address.setScheme(QLatin1String(kScheme));
    address.setHost(QString::fromLatin1(token));
    address.setPath(QLatin1Char('/') + (last.isEmpty() ? QStringLiteral("media") : last));
    return address;
}

void DeviceMediaSource::withdraw(const QUrl &address)
{
    if (address.scheme() != QLatin1String(kScheme))
        return;
    std::shared_ptr<ServedDevice> served;
    {
        Registry &all = servedDevices();
        QMutexLocker locker(&all.lock);
        served = all.devices.take(address.host().toLatin1());
    }
    if (!served)
        return;
    QIODevice *device = nullptr;
    {
        // Waits for a read under way.
        QMutexLocker locker(&served->lock);
        // An element may still hold the entry; the null makes its next read fail instead of
        // reaching a deleted device.
        device = std::exchange(served->device, nullptr);
    }
    delete device;
}

int DeviceMediaSource::servedCount()
{
    Registry &all = servedDevices();
    QMutexLocker locker(&all.lock);
    return int(all.devices.size());
}
