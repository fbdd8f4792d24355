// The coin ledger: "wel/getGoldGainCost" gives the balance and the totals gained and spent,
// "wel/getGoldList" the movements, twenty a page, each next page asked after the last row's id.
// Its host sends the requests to the account service and never answers them from a kept copy.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const pageCount = 20;
  const summary = document.getElementById('summary');
  const ledger = document.getElementById('ledger');
  // The failures of the two loads now on the page, null while a load has not failed.
  const state = {summaryGeneration: 0, failed: {summary: null, ledger: null}};

  // ---------------------------------------------------------------------------------------
  // Both parts failing (the service down) say it once, with one "重新加载" for both: two
  // boxes saying the same thing would each only load half of the page again.
  function bothFailed() {
    if (!state.failed.summary || !state.failed.ledger)
      return false;
    kit.clear(summary);
    summary.hidden = true;
    kit.setScreen('error');
    kit.showError(ledger, kit.failureText(state.failed.ledger), loadAll);
    return true;
  }

  function loadAll() {
    loadSummary();
    loadLedger();
  }

  // ---------------------------------------------------------------------------------------
  // The balance and the totals.
  function loadSummary() {
    const generation = ++state.summaryGeneration;
    state.failed.summary = null;
    summary.hidden = false;
    kit.showLoading(summary);
    kit.request({
      method: 'get', path: 'wel/getGoldGainCost', param: {},
      current: function () { return generation === state.summaryGeneration; },
      success: showSummary,
      failure: function (failure) {
        state.failed.summary = failure;
        if (!bothFailed())
          kit.showError(summary, kit.failureText(failure), loadSummary);
      }
    });
  }

  function figure(value) {
    return String(kit.number(value));
  }

  function showSummary(detail) {
    detail = detail && typeof detail === 'object' ? detail : {};
    kit.clear(summary);
    summary.appendChild(kit.el('h1', {className: 'kit-muted', text: '我的金币'}));
    summary.appendChild(kit.el('p', {className: 'gold-balance-figure', id: 'gold-balance', text: figure(detail.total_count)}));
    summary.appendChild(kit.el('dl', {className: 'gold-totals'}, [
      kit.el('div', {}, [kit.el('dt', {text: '累计获得'}), kit.el('dd', {id: 'gold-gained', text: figure(detail.gain_count)})]),
      kit.el('div', {}, [kit.el('dt', {text: '累计消耗'}), kit.el('dd', {id: 'gold-spent', text: figure(detail.cost_count)})])
    ]));
  }

  // ---------------------------------------------------------------------------------------
  // The movements.
  function two(n) {
    return (n < 10 ? '0' : '') + n;
  }

  // "yyyy-MM-dd HH:mm:ss" on the wire; shown "MM-dd HH:mm" within the current year and
  // "yyyy-MM-dd HH:mm" before it; nothing for a time that does not read.
  function shortTime(value) {
    const found = /^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(typeof value === 'string' ? value.trim() : '');
    if (!found)
      return '';
    const at = new Date(+found[1], +found[2] - 1, +found[3], +found[4], +found[5], +found[6]);
    if (isNaN(at.getTime()) || at.getMonth() !== +found[2] - 1 || at.getDate() !== +found[3])
      return '';
    const day = two(at.getMonth() + 1) + '-' + two(at.getDate()) + ' ' + two(at.getHours()) + ':' + two(at.getMinutes());
    return at.getFullYear() === new Date(kit.clock.now()).getFullYear() ? day : at.getFullYear() + '-' + day;
  }

  // A gain carries its "+"; nothing and a spending (with its own "-") carry no sign added.
  function amountText(value) {
    const amount = kit.number(value);
    return (Math.trunc(amount) > 0 ? '+' : '') + String(amount) + '金币';
  }

  function renderRow(item) {
    item = item && typeof item === 'object' ? item : {};
    const type = kit.text(item.type).trim();
    const name = kit.text(item.item_name);
    const time = shortTime(item.item_time);
    const amount = amountText(item.item_gold);
    const gain = Math.trunc(kit.number(item.item_gold)) > 0;
    // The row is one stop for the keyboard and is read as one line.
    const row = kit.el('li', {className: 'gold-row', attrs: {
      tabindex: '0',
      'aria-label': [type, name, time, amount].filter(function (part) { return part !== ''; }).join('，'),
      'data-item-id': kit.text(item.item_id)
    }});
    const main = kit.el('div', {className: 'gold-row-main', attrs: {'aria-hidden': 'true'}}, [
      kit.el('div', {className: 'gold-row-line'}, [
        type ? kit.el('span', {className: 'gold-type', plain: type}) : null,
        kit.el('span', {className: 'gold-name', plain: name})
      ]),
      kit.el('div', {className: 'gold-time', text: time})
    ]);
    row.appendChild(main);
    row.appendChild(kit.el('span', {className: 'gold-amount' + (gain ? ' is-gain' : ''), text: amount, attrs: {'aria-hidden': 'true'}}));
    return row;
  }

  state.list = kit.pagedList({
    container: ledger,
    label: '金币明细',
    emptyText: '暂无金币明细',
    request: function (cursor) {
      const param = {page_count: pageCount};
      if (cursor !== null && cursor !== undefined && cursor !== '')
        param.last_item_id = cursor;
      return {method: 'get', path: 'wel/getGoldList', param: param};
    },
    rows: function (answer) {
      return Array.isArray(answer) ? answer.filter(function (row) { return row && typeof row === 'object'; }) : [];
    },
    // Another page may follow a full one; it is asked after the last row's id.
    next: function (answer, cursor, rows) {
      if (rows.length < pageCount)
        return null;
      const last = rows[rows.length - 1].item_id;
      return last === null || last === undefined || last === '' ? null : kit.text(last);
    },
    renderRow: renderRow,
    failure: function (failure) {
      state.failed.ledger = failure;
      return bothFailed();
    }
  });

  function loadLedger() {
    state.failed.ledger = null;
    kit.setScreen('ledger');
    state.list.load();
  }

  kit.onReady(loadAll);
})();
