// The page side of the app's script bridge. The app puts it into every page it hosts, after
// the web channel's client, before the page's own scripts run. It gives the page:
//   lumoraBridge.registerHandler(name, function (data, respond) { ... })
//   lumoraBridge.callHandler(name, data, function (answer) { ... })
//   lumoraBridge.send(data, function (answer) { ... })   (no handler name)
// A native answer may come more than once for one call (a stored answer, then a fresh one).
// The app calls the page's handlers only after the page has loaded and this side is
// connected.
(function () {
    'use strict';
    if (window.lumoraBridge)
        return;

    var handlers = {};
    var callbacks = {};
    var nextCallbackId = 1;
    var outbox = [];
    var native = null;

    function encode(value) {
        return JSON.stringify([value === undefined ? null : value]);
    }

    function decode(text) {
        try {
            return JSON.parse(text)[0];
        } catch (e) {
            return undefined;
        }
    }

    function post(name, data, callback) {
        var id = 0;
        if (typeof callback === 'function') {
            id = nextCallbackId++;
            callbacks[id] = callback;
        }
        var message = [name || '', encode(data), id];
        if (native)
            native.send(message[0], message[1], message[2]);
        else
            outbox.push(message);
    }

    window.lumoraBridge = {
        registerHandler: function (name, handler) {
            handlers[name] = handler;
        },
        callHandler: function (name, data, callback) {
            if (typeof data === 'function') {
                callback = data;
                data = null;
            }
            post(name, data, callback);
        },
        send: function (data, callback) {
            post('', data, callback);
        }
    };

    function whenLoaded(fn) {
        if (document.readyState === 'loading')
            document.addEventListener('DOMContentLoaded', fn);
        else
            fn();
    }

    if (typeof QWebChannel === 'undefined' || !window.qt || !qt.webChannelTransport)
        return;
    new QWebChannel(qt.webChannelTransport, function (channel) {
        native = channel.objects.lumoraNative;
        native.answer.connect(function (id, text) {
            var callback = callbacks[id];
            if (callback)
                callback(decode(text));
        });
        native.call.connect(function (name, text, id) {
            var handler = handlers[name];
            if (!handler) {
                console.warn('lumoraBridge: no page handler ' + name);
                return;
            }
            handler(decode(text), function (answer) {
                if (id)
                    native.respond(id, encode(answer));
            });
        });
        outbox.splice(0).forEach(function (message) {
            native.send(message[0], message[1], message[2]);
        });
        whenLoaded(function () {
            native.ready();
        });
    });
})();
