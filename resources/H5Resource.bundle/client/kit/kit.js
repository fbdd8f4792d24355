// The kit every module page of the app's own shares. Plain script, no build step: a page puts
// kit.css, this file (and question.js when it shows questions) before its own script and
// finds everything under window.LumoraKit.
//
// The page reaches the outside world only through the app's bridge (lumoraBridge, put into
// the page by the app before any of its scripts run): requests go through the host's
// "httpHandler", which keeps the page offline-safe and its addresses relative. Text from a
// server is only ever put into the page as text, never parsed as markup.
(function () {
  'use strict';
  if (window.LumoraKit)
    return;

  const kit = {};
  window.LumoraKit = kit;

  // ---------------------------------------------------------------------------------------
  // The page's own state, for the page and for whoever reads it from outside.
  kit.page = {
    // Set once the host has handed over the start data (or the page started without any).
    started: false,
    initCount: 0,
    startData: null
  };

  // The page's current screen, e.g. "loading", "error", "instructions"; also body[data-screen].
  kit.setScreen = function (name) {
    kit.page.screen = name;
    if (document.body)
      document.body.dataset.screen = name;
  };

  // ---------------------------------------------------------------------------------------
  // The bridge.
  function bridge() {
    return window.lumoraBridge || null;
  }

  // Calls a native handler; `callback` gets its answer, if it sends one.
  kit.call = function (name, data, callback) {
    const b = bridge();
    if (!b)
      return false;
    if (data === undefined)
      b.callHandler(name, null, callback);
    else
      b.callHandler(name, data, callback);
    return true;
  };

  // Runs `start(data)` with the start data the host sends through "initPage", once per load.
  kit.onInit = function (start) {
    const b = bridge();
    if (!b)
      return;
    b.registerHandler('initPage', function (data, respond) {
      kit.page.initCount += 1;
      respond({shown: true});
      if (kit.page.started)
        return;
      kit.page.started = true;
      kit.page.startData = data && typeof data === 'object' ? data : {};
      whenLoaded(function () { start(kit.page.startData); });
    });
  };

  // Runs `start()` once the document is there, for a page its host gives no start data.
  kit.onReady = function (start) {
    whenLoaded(function () {
      if (kit.page.started)
        return;
      kit.page.started = true;
      kit.page.startData = {};
      start();
    });
  };

  function whenLoaded(fn) {
    if (document.readyState === 'loading')
      document.addEventListener('DOMContentLoaded', fn, {once: true});
    else
      fn();
  }

  // ---------------------------------------------------------------------------------------
  // Requests through the host. A failure is an object with the key "appcall_status".
  kit.isFailure = function (answer) {
    return !!answer && typeof answer === 'object' && !Array.isArray(answer)
      && Object.prototype.hasOwnProperty.call(answer, 'appcall_status');
  };

  kit.failureText = function (answer, fallback) {
    const message = answer && typeof answer === 'object' ? answer.message : '';
    if (typeof message === 'string' && message.trim() !== '')
      return message;
    return fallback || '网络不给力，请稍后重试';
  };

  // {method ("get" | "post"), path, param, success(answer, delivery), failure(answer),
  //  button (ignores presses while the request is in flight), current() (false: drop the
  //  answer, e.g. a reload superseded it)}.
  // A GET may be answered twice while the app is offline: the kept answer, then the
  // failure. A failure after a success is dropped so that it never wipes what was shown; a
  // second success is passed on (delivery 2) for the page to show the fresher answer.
  kit.request = function (options) {
    const button = options.button || null;
    if (button && kit.isBusy(button))
      return null;
    if (button)
      kit.setBusy(button, true);
    const handle = {cancelled: false, succeeded: false, deliveries: 0};
    handle.cancel = function () {
      handle.cancelled = true;
      release();
    };
    function release() {
      if (button)
        kit.setBusy(button, false);
    }
    function deliver(answer) {
      if (handle.cancelled)
        return;
      release();
      if (options.current && !options.current())
        return;
      if (kit.isFailure(answer)) {
        if (handle.succeeded) {
          kit.noteStale();
          return;
        }
        if (options.failure)
          options.failure(answer);
        return;
      }
      handle.succeeded = true;
      handle.deliveries += 1;
      if (options.success)
        options.success(answer === undefined ? null : answer, handle.deliveries);
    }
    const message = {
      method: (options.method || 'get').toLowerCase() === 'post' ? 'post' : 'get',
      path: options.path,
      param: options.param || {}
    };
    if (!kit.call('httpHandler', message, deliver))
      setTimeout(function () { deliver({appcall_status: 0, message: '页面未连接到应用'}); }, 0);
    return handle;
  };

  // Says, above the page, that what it shows is the copy kept from an earlier visit (the
  // fresh request failed after the kept answer was shown).
  kit.noteStale = function () {
    if (document.getElementById('kit-stale'))
      return;
    const note = kit.el('p', {id: 'kit-stale', className: 'kit-stale', attrs: {role: 'status'},
                              text: '网络不可用，当前显示的是之前保存的内容'});
    document.body.insertBefore(note, document.body.firstChild);
  };

  // ---------------------------------------------------------------------------------------
  // Building the page. Strings become text nodes, never markup.
  kit.text = function (value) {
    if (value === null || value === undefined)
      return '';
    if (typeof value === 'string')
      return value.replace(/\r\n?/g, '\n');
    if (typeof value === 'number' || typeof value === 'boolean')
      return String(value);
    return '';
  };

  // A server's number, or 0 for anything that is not one.
  kit.number = function (value) {
    const n = Number(value);
    return Number.isFinite(n) ? n : 0;
  };

  // Puts a server's text into a node as text, its line breaks kept.
  kit.setText = function (node, value) {
    node.textContent = kit.text(value);
    node.classList.add('kit-text');
    return node;
  };

  // el('p', {className, text, attrs: {...}, on: {click: fn}}, [children])
  kit.el = function (tag, props, children) {
    const node = document.createElement(tag);
    props = props || {};
    if (props.className)
      node.className = props.className;
    if (props.id)
      node.id = props.id;
    if (props.text !== undefined)
      node.textContent = kit.text(props.text);
    if (props.plain !== undefined)
      kit.setText(node, props.plain);
    if (props.hidden)
      node.hidden = true;
    const attrs = props.attrs || {};
    Object.keys(attrs).forEach(function (name) {
      if (attrs[name] !== null && attrs[name] !== undefined && attrs[name] !== false)
        node.setAttribute(name, attrs[name] === true ? '' : String(attrs[name]));
    });
    const on = props.on || {};
    Object.keys(on).forEach(function (type) { node.addEventListener(type, on[type]); });
    kit.append(node, children);
    return node;
  };

  kit.append = function (node, children) {
    if (children === null || children === undefined)
      return node;
    (Array.isArray(children) ? children : [children]).forEach(function (child) {
      if (child === null || child === undefined || child === false)
        return;
      node.appendChild(child instanceof Node ? child : document.createTextNode(kit.text(child)));
    });
    return node;
  };

  kit.clear = function (node) {
    while (node.firstChild)
      node.removeChild(node.firstChild);
    return node;
  };

  // A button that runs `onPress(button)` on click, Space or Return, and ignores presses while
  // it is busy or turned off. {primary, block, className, label (a fuller name for screen
  // readers)}.
  kit.button = function (text, onPress, options) {
    options = options || {};
    let className = 'kit-btn';
    if (options.primary)
      className += ' kit-btn-primary';
    if (options.block)
      className += ' kit-btn-block';
    if (options.className)
      className += ' ' + options.className;
    const button = kit.el('button', {className: className, text: text, attrs: {type: 'button', 'aria-label': options.label}});
    button.addEventListener('click', function (event) {
      if (kit.isBusy(button) || button.disabled || button.getAttribute('aria-disabled') === 'true') {
        event.preventDefault();
        return;
      }
      if (onPress)
        onPress(button, event);
    });
    return button;
  };

  // Busy and dimmed buttons keep their focus (a disabled button would drop it).
  kit.setBusy = function (button, busy) {
    if (busy)
      button.setAttribute('aria-busy', 'true');
    else
      button.removeAttribute('aria-busy');
  };
  kit.isBusy = function (button) {
    return button.getAttribute('aria-busy') === 'true';
  };
  // Dims a button for a moment (a draw on its way) without taking it out of the Tab order.
  kit.setEnabled = function (button, enabled) {
    if (enabled)
      button.removeAttribute('aria-disabled');
    else
      button.setAttribute('aria-disabled', 'true');
  };
  // Turns a control off for as long as the state lasts (上一题 on the first question): it is
  // disabled, out of the Tab order and read as unavailable. When it had the focus, the focus
  // goes to `focusTo`.
  kit.setAvailable = function (button, available, focusTo) {
    const had = document.activeElement === button;
    button.disabled = !available;
    if (!available && had && focusTo)
      kit.focus(focusTo);
  };

  // A list of facts: [[term, value], …]; rows without a value are left out.
  kit.facts = function (rows, label) {
    const list = kit.el('dl', {className: 'kit-facts', attrs: {'aria-label': label}});
    rows.forEach(function (row) {
      if (row[1] === null || row[1] === undefined || row[1] === '')
        return;
      list.appendChild(kit.el('div', {}, [kit.el('dt', {text: row[0]}), kit.el('dd', {plain: row[1]})]));
    });
    return list;
  };

  // Something a person reads one at a time (a step of a path, a row of a table): a Tab stop of
  // its own, named by what it says, so that Tab and a screen reader reach each in turn.
  kit.readable = function (node, label) {
    node.setAttribute('tabindex', '0');
    node.setAttribute('aria-label', label || node.textContent.replace(/\s+/g, ' ').trim());
    return node;
  };

  // Moves the focus to a heading or legend that is not a Tab stop of its own. A frame is drawn
  // around such a target only while the keyboard is what the learner uses (kit.css).
  kit.focus = function (node, options) {
    if (!node)
      return;
    if (!node.hasAttribute('tabindex') && !/^(BUTTON|INPUT|TEXTAREA|SELECT|A)$/.test(node.tagName))
      node.setAttribute('tabindex', '-1');
    node.focus({preventScroll: !!(options && options.preventScroll)});
  };

  // What the learner last used: "keyboard", "pointer", or "" before either, on
  // html[data-input]. A press of Tab, an arrow, Return or Space is the keyboard; a press of
  // the pointer or a touch is the pointer.
  kit.inputModality = function () {
    return document.documentElement.dataset.input || '';
  };
  function noteInput(kind) {
    if (document.documentElement.dataset.input !== kind)
      document.documentElement.dataset.input = kind;
  }
  document.addEventListener('keydown', function (event) {
    if (!event.altKey && !event.ctrlKey && !event.metaKey)
      noteInput('keyboard');
  }, true);
  ['pointerdown', 'mousedown', 'touchstart'].forEach(function (type) {
    document.addEventListener(type, function () { noteInput('pointer'); }, {capture: true, passive: true});
  });

  // ---------------------------------------------------------------------------------------
  // Loading, error and empty states, each filling `container`.
  kit.showLoading = function (container, text) {
    kit.clear(container);
    const state = kit.el('div', {className: 'kit-state kit-loading', attrs: {role: 'status'}}, [
      kit.el('span', {className: 'kit-spinner', attrs: {'aria-hidden': 'true'}}),
      kit.el('p', {text: text || '加载中…'})
    ]);
    container.appendChild(state);
    return state;
  };

  // The failure's text and a "重新加载" button that runs `retry`.
  kit.showError = function (container, message, retry) {
    kit.clear(container);
    const state = kit.el('div', {className: 'kit-state kit-error', attrs: {role: 'alert'}}, [
      kit.el('p', {className: 'kit-state-message', plain: message || '加载失败'})
    ]);
    if (retry)
      state.appendChild(kit.button('重新加载', function () { retry(); }, {primary: true}));
    container.appendChild(state);
    return state;
  };

  // A page's load of what it shows: the loading state, the request, and on failure the error
  // state, whose "重新加载" loads again. The answers of a load that a newer one replaced are
  // dropped. options: {into, method, path, param, success(answer, deliveries),
  // failure(failure) → true when the page showed the failure itself}. Returns the load.
  kit.loader = function (options) {
    let generation = 0;
    function load() {
      const mine = ++generation;
      kit.setScreen('loading');
      kit.showLoading(options.into);
      kit.request({
        method: options.method || 'get', path: options.path, param: options.param || {},
        current: function () { return mine === generation; },
        success: options.success,
        failure: function (failure) {
          if (options.failure && options.failure(failure))
            return;
          kit.setScreen('error');
          kit.showError(options.into, kit.failureText(failure), load);
        }
      });
    }
    return load;
  };

  kit.showEmpty = function (container, text) {
    kit.clear(container);
    const state = kit.el('div', {className: 'kit-state kit-empty'}, [kit.el('p', {text: text || '暂无内容'})]);
    container.appendChild(state);
    return state;
  };

  // ---------------------------------------------------------------------------------------
  // A list that asks for its next page when its end is reached by wheel, keyboard or drag.
  // options: {container, request(cursor) → {method, path, param}, rows(answer) → array,
  //   next(answer, cursor, rows) → the next page's cursor (a number, an id…) or null at the
  //   end, renderRow(item, index) → Node, emptyText, label, scroller (default: the page),
  //   failure(answer) → true when the page showed a failed first page itself}.
  // The first page's cursor is null. Paging moves on only on success; a reload bumps the
  // generation, and answers of an earlier one are dropped. A first page delivered twice
  // (kept, then fresh) replaces the rows.
  kit.pagedList = function (options) {
    const container = options.container;
    const scroller = options.scroller || null;
    const list = {generation: 0, cursor: null, nextCursor: null, done: false, loading: false, items: []};
    let rowsNode = null;
    let footer = null;

    function current(generation) {
      return function () { return generation === list.generation; };
    }

    list.load = function () {
      list.generation += 1;
      list.cursor = null;
      list.nextCursor = null;
      list.done = false;
      list.items = [];
      list.loading = true;
      rowsNode = null;
      const generation = list.generation;
      kit.showLoading(container);
      const req = options.request(null);
      kit.request({
        method: req.method, path: req.path, param: req.param, current: current(generation),
        success: function (answer) {
          list.loading = false;
          const rows = asArray(options.rows(answer));
          list.items = rows.slice();
          list.nextCursor = rows.length ? options.next(answer, null, rows) : null;
          list.done = list.nextCursor === null || list.nextCursor === undefined;
          if (!rows.length) {
            kit.showEmpty(container, options.emptyText);
            return;
          }
          kit.clear(container);
          rowsNode = kit.el('ul', {className: 'kit-list', attrs: {'aria-label': options.label}});
          footer = kit.el('div', {className: 'kit-list-footer', attrs: {role: 'status'}});
          container.appendChild(rowsNode);
          container.appendChild(footer);
          rows.forEach(function (item, index) { rowsNode.appendChild(row(item, index)); });
          showFooter();
        },
        failure: function (answer) {
          list.loading = false;
          if (options.failure && options.failure(answer))
            return;
          kit.showError(container, kit.failureText(answer), list.load);
        }
      });
    };

    list.loadMore = function () {
      if (list.loading || list.done || !rowsNode)
        return false;
      list.loading = true;
      const generation = list.generation;
      const cursor = list.nextCursor;
      kit.clear(footer).appendChild(document.createTextNode('加载中…'));
      const req = options.request(cursor);
      let appended = false;
      kit.request({
        method: req.method, path: req.path, param: req.param, current: current(generation),
        success: function (answer) {
          // A continuation page is taken once; the cache never answers it anyway.
          if (appended)
            return;
          appended = true;
          list.loading = false;
          const rows = asArray(options.rows(answer));
          const start = list.items.length;
          rows.forEach(function (item, index) {
            list.items.push(item);
            rowsNode.appendChild(row(item, start + index));
          });
          list.cursor = cursor;
          list.nextCursor = rows.length ? options.next(answer, cursor, rows) : null;
          list.done = list.nextCursor === null || list.nextCursor === undefined;
          showFooter();
        },
        failure: function (answer) {
          list.loading = false;
          kit.clear(footer);
          footer.appendChild(kit.el('p', {plain: kit.failureText(answer, '加载失败')}));
          footer.appendChild(kit.button('重新加载', list.loadMore));
        }
      });
      return true;
    };

    function row(item, index) {
      const node = options.renderRow(item, index);
      return node.tagName === 'LI' ? node : kit.el('li', {}, [node]);
    }

    function showFooter() {
      kit.clear(footer);
      if (list.done)
        footer.appendChild(document.createTextNode('没有更多了'));
    }

    function asArray(value) {
      return Array.isArray(value) ? value : [];
    }

    function atEnd() {
      if (scroller)
        return scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 40;
      const page = document.scrollingElement || document.documentElement;
      return window.innerHeight + window.scrollY >= page.scrollHeight - 40;
    }

    function check() {
      if (atEnd())
        list.loadMore();
    }

    function position() {
      return scroller ? scroller.scrollTop : window.scrollY;
    }

    // Only a move down counts: a list that shrinks (a reload) moves the page up by itself.
    let lastPosition = 0;
    function scrolled() {
      const now = position();
      const down = now > lastPosition;
      lastPosition = now;
      if (down)
        check();
    }

    const target = scroller || window;
    target.addEventListener('scroll', scrolled, {passive: true});
    // A list shorter than its window never scrolls: the gesture itself asks.
    target.addEventListener('wheel', function (event) { if (event.deltaY > 0) check(); }, {passive: true});
    target.addEventListener('touchend', check, {passive: true});
    target.addEventListener('pointerup', check, {passive: true});
    document.addEventListener('keydown', function (event) {
      if (['End', 'PageDown', 'ArrowDown', ' '].indexOf(event.key) >= 0)
        setTimeout(check, 0);
    });
    return list;
  };

  // ---------------------------------------------------------------------------------------
  // A clock the page counts time by, which a test can move on: now() is the wall clock plus
  // an offset. Tickers run once a second and at once when the clock is moved.
  const tickers = [];
  let tickTimer = null;
  kit.clock = {
    offset: 0,
    now: function () {
      return Date.now() + kit.clock.offset;
    },
    advance: function (ms) {
      kit.clock.offset += Number(ms) || 0;
      runTickers();
    },
    // fn() runs every second until the returned ticker's stop().
    every: function (fn) {
      const ticker = {fn: fn, stop: function () {
        const at = tickers.indexOf(ticker);
        if (at >= 0)
          tickers.splice(at, 1);
        if (!tickers.length && tickTimer) {
          clearInterval(tickTimer);
          tickTimer = null;
        }
      }};
      tickers.push(ticker);
      if (!tickTimer)
        tickTimer = setInterval(runTickers, 1000);
      return ticker;
    }
  };
  function runTickers() {
    tickers.slice().forEach(function (ticker) { ticker.fn(); });
  }

  // "mm:ss", or "h:mm:ss" from an hour on.
  kit.formatDuration = function (seconds) {
    seconds = Math.max(0, Math.floor(seconds));
    const h = Math.floor(seconds / 3600);
    const m = Math.floor((seconds % 3600) / 60);
    const s = seconds % 60;
    const two = function (n) { return (n < 10 ? '0' : '') + n; };
    return (h > 0 ? h + ':' + two(m) : two(m)) + ':' + two(s);
  };

  // ---------------------------------------------------------------------------------------
  // The page's durable store, kept by the host in the user's own folder (its "pageStore"
  // handler): what must outlive a closed or killed app. Each call answers once through
  // `callback(ok, answer)`; a "set" answers ok only once the value is on the disk. Without a
  // host, every call answers not ok.
  function storeCall(message, callback) {
    const answered = function (answer) {
      if (!callback)
        return;
      const ok = !!answer && typeof answer === 'object' && answer.ok === true;
      callback(ok, answer && typeof answer === 'object' ? answer : {});
    };
    if (!kit.call('pageStore', message, answered))
      setTimeout(function () { answered(null); }, 0);
  }
  kit.store = {
    // {key: value} of the records whose keys start with `prefix`.
    load: function (prefix, callback) {
      storeCall({action: 'load', prefix: prefix || ''}, function (ok, answer) {
        const records = answer.records;
        callback(ok, records && typeof records === 'object' && !Array.isArray(records) ? records : {});
      });
    },
    get: function (key, callback) {
      storeCall({action: 'get', key: key}, function (ok, answer) {
        callback(ok && answer.found === true, answer.value === undefined ? null : answer.value);
      });
    },
    set: function (key, value, callback) {
      storeCall({action: 'set', key: key, value: value}, callback);
    },
    remove: function (key, callback) {
      storeCall({action: 'remove', key: key}, callback);
    }
  };

  // One record written through the store at a time, the newest winning: `save(value)` while a
  // write is on its way keeps the value until that write has answered, then writes it.
  // options: {key, onKept(value) (the value is on the disk), onFailed(value)}.
  kit.storeWriter = function (options) {
    const writer = {inFlight: false, queued: null, hasQueued: false, failed: false};
    function send(value) {
      writer.inFlight = true;
      kit.store.set(options.key, value, function (ok) {
        writer.inFlight = false;
        writer.failed = !ok;
        if (ok && options.onKept)
          options.onKept(value);
        if (!ok && options.onFailed)
          options.onFailed(value);
        if (writer.cleared) {
          kit.store.remove(options.key);
          return;
        }
        if (writer.hasQueued) {
          const next = writer.queued;
          writer.queued = null;
          writer.hasQueued = false;
          send(next);
        }
      });
    }
    writer.save = function (value) {
      if (writer.cleared)
        return;
      // A copy: the value as it is now, not as it may change before it is sent.
      const copy = JSON.parse(JSON.stringify(value));
      if (writer.inFlight) {
        writer.queued = copy;
        writer.hasQueued = true;
      } else {
        send(copy);
      }
    };
    // The record is done with: what waits is dropped, and the record removed once the write
    // on its way has answered.
    writer.clear = function () {
      writer.queued = null;
      writer.hasQueued = false;
      writer.cleared = true;
      if (!writer.inFlight)
        kit.store.remove(options.key);
    };
    // Whether everything saved is on the disk.
    writer.settled = function () {
      return !writer.inFlight && !writer.hasQueued && !writer.failed;
    };
    return writer;
  };

  // ---------------------------------------------------------------------------------------
  // The page's storage: localStorage under the kit's prefix, values as JSON. The engine writes
  // it to the disk seconds later: what must not be lost goes to kit.store. Storage that is
  // full, turned off or holds a broken value reads as the fallback and never throws.
  const prefix = 'lumora.';
  kit.storage = {
    get: function (key, fallback) {
      try {
        const raw = window.localStorage.getItem(prefix + key);
        return raw === null ? fallback : JSON.parse(raw);
      } catch (e) {
        return fallback;
      }
    },
    set: function (key, value) {
      try {
        window.localStorage.setItem(prefix + key, JSON.stringify(value));
        return true;
      } catch (e) {
        return false;
      }
    },
    remove: function (key) {
      try {
        window.localStorage.removeItem(prefix + key);
      } catch (e) {
        // Nothing kept, nothing to remove.
      }
    },
    // The keys (without the kit's prefix) that start with `start`.
    keys: function (start) {
      const found = [];
      try {
        for (let i = 0; i < window.localStorage.length; ++i) {
          const key = window.localStorage.key(i);
          if (key && key.indexOf(prefix + start) === 0)
            found.push(key.substring(prefix.length));
        }
      } catch (e) {
        // No storage: no keys.
      }
      return found;
    }
  };

  // ---------------------------------------------------------------------------------------
  // Texts for screen readers, read out once each without moving the focus. kit.alert is for
  // what must interrupt (time running out): the host shows it over the page and tells it to
  // the accessibility bus as an alert (its "announce" handler), which the web engine does not
  // do for a page's own alert regions; without a host that takes it, the page puts it in a
  // new element of role "alert". kit.announce waits its turn (a polite live region).
  kit.alerted = [];
  kit.alert = function (text) {
    kit.alerted.push(text);
    kit.announced.push(text);
    const inPage = function () {
      let box = document.getElementById('kit-alerts');
      if (!box) {
        box = kit.el('div', {id: 'kit-alerts', className: 'kit-visually-hidden'});
        document.body.appendChild(box);
      }
      kit.clear(box);
      box.appendChild(kit.el('div', {className: 'kit-alert', text: text, attrs: {role: 'alert'}}));
    };
    const sent = kit.call('announce', {text: text, urgent: true}, function (answer) {
      if (!answer || typeof answer !== 'object' || answer.shown !== true)
        inPage();
    });
    if (!sent)
      inPage();
  };

  kit.announced = [];
  kit.announce = function (text) {
    let region = document.getElementById('kit-live');
    if (!region) {
      region = kit.el('div', {id: 'kit-live', className: 'kit-visually-hidden',
                              attrs: {role: 'status', 'aria-live': 'polite', 'aria-atomic': 'true'}});
      document.body.appendChild(region);
    }
    kit.announced.push(text);
    // Emptied first, so that the same text said again is read again.
    region.textContent = '';
    setTimeout(function () { region.textContent = text; }, 50);
  };

  // ---------------------------------------------------------------------------------------
  // A modal dialog: {title, message (text) or body (Node), actions: [{text, primary, onPress,
  // cancel}], initialFocus (a node of the body), onClose()}. The focus goes to the first action (the safe one) and comes back to where it
  // was when the dialog closes without another target; Escape runs the cancel action.
  kit.dialog = function (options) {
    const id = 'kit-dialog-' + (++dialogCount);
    const dialog = kit.el('dialog', {className: 'kit-dialog', attrs: {'aria-labelledby': id + '-title'}});
    dialog.appendChild(kit.el('h2', {id: id + '-title', text: options.title || '提示'}));
    if (options.message !== undefined) {
      dialog.setAttribute('aria-describedby', id + '-message');
      dialog.appendChild(kit.el('p', {id: id + '-message', className: 'kit-dialog-body kit-dialog-message', plain: options.message}));
    }
    if (options.body)
      dialog.appendChild(kit.el('div', {className: 'kit-dialog-body'}, [options.body]));
    const actions = options.actions || [{text: '确定', primary: true, cancel: true}];
    const row = kit.el('div', {className: 'kit-actions-row'});
    const handle = {element: dialog, open: true};
    const returnTo = document.activeElement;
    let moved = false;
    handle.close = function (keepFocus) {
      if (!handle.open)
        return;
      handle.open = false;
      moved = !!keepFocus;
      const at = openDialogs.indexOf(handle);
      if (at >= 0)
        openDialogs.splice(at, 1);
      if (dialog.open)
        dialog.close();
      dialog.remove();
      if (options.onClose)
        options.onClose();
      if (!moved && returnTo && document.contains(returnTo) && typeof returnTo.focus === 'function')
        returnTo.focus();
    };
    let cancelAction = null;
    actions.forEach(function (action) {
      const button = kit.button(action.text, function () {
        handle.close(!!action.movesFocus);
        if (action.onPress)
          action.onPress();
      }, {primary: action.primary});
      if (action.cancel)
        cancelAction = action;
      row.appendChild(button);
    });
    dialog.appendChild(row);
    dialog.addEventListener('cancel', function (event) {
      event.preventDefault();
      handle.close(false);
      if (cancelAction && cancelAction.onPress)
        cancelAction.onPress();
    });
    document.body.appendChild(dialog);
    dialog.showModal();
    const first = options.focus === 'last' ? row.lastChild : row.firstChild;
    if (options.initialFocus)
      options.initialFocus.focus();
    else if (first)
      first.focus();
    openDialogs.push(handle);
    return handle;
  };
  let dialogCount = 0;
  const openDialogs = [];
  // Closes every open dialog (e.g. when the time is up).
  kit.closeDialogs = function () {
    openDialogs.slice().forEach(function (handle) { handle.close(true); });
  };

  // Hands in at once when no question is `left` without an answer; otherwise asks first,
  // saying how many: "继续答题" (focused, also Escape) or "确定<verb>".
  kit.confirmUnanswered = function (left, verb, onOk) {
    if (left <= 0) {
      onOk();
      return null;
    }
    return kit.confirm({
      title: verb,
      message: '还有' + left + '题未作答，确定' + verb + '吗？',
      cancelText: '继续答题',
      okText: '确定' + verb,
      onOk: onOk
    });
  };

  // Asks before an action: "cancelText" (first, focused, also Escape) or "okText".
  kit.confirm = function (options) {
    return kit.dialog({
      title: options.title,
      message: options.message,
      actions: [
        {text: options.cancelText || '取消', cancel: true, onPress: options.onCancel},
        {text: options.okText || '确定', primary: true, onPress: options.onOk, movesFocus: true}
      ]
    });
  };
})();
