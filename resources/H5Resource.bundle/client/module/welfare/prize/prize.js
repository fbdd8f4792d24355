// The winners: "lottery/listWinners", newest first, each with who won, their department, the
// prize and the day; "我也来试试" goes back to the draw ("letMeTry").
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const welfare = window.LumoraWelfare;
  const app = document.getElementById('app');

  function tryButton() {
    return kit.button('我也来试试', function () { kit.call('letMeTry'); }, {primary: true, block: true, className: 'welfare-try'});
  }

  const load = kit.loader({
    into: app, path: 'lottery/listWinners',
    success: show,
    failure: function (failure) {
      // The error state, and the way back to the draw under it.
      kit.setScreen('error');
      kit.showError(app, kit.failureText(failure), load);
      app.appendChild(tryButton());
      return true;
    }
  });
  kit.onReady(load);

  function show(answer) {
    const winners = Array.isArray(answer) ? answer.filter(function (r) { return r && typeof r === 'object'; }) : [];
    kit.clear(app);
    const list = kit.el('div', {className: 'kit-card welfare-list'});
    app.appendChild(list);
    if (!winners.length) {
      kit.setScreen('empty');
      kit.showEmpty(list, '暂无中奖名单');
    } else {
      kit.setScreen('winners');
      const rows = kit.el('ul', {className: 'kit-list', attrs: {'aria-label': '中奖名单'}});
      winners.forEach(function (winner) { rows.appendChild(row(winner)); });
      list.appendChild(rows);
    }
    app.appendChild(tryButton());
  }

  function row(winner) {
    const person = kit.text(winner.person_name).trim();
    const dept = kit.text(winner.dept_name).trim();
    const who = dept ? person + '（' + dept + '）' : person;
    const prize = [kit.text(winner.prize_level).trim(), kit.text(winner.prize_name).trim()]
      .filter(function (part) { return part !== ''; }).join(' ');
    const day = welfare.day(winner.create_time);
    return kit.el('li', {className: 'welfare-row', attrs: {
      tabindex: '0',
      'aria-label': [who, prize, day].filter(function (part) { return part !== ''; }).join('，')
    }}, [
      kit.el('div', {className: 'welfare-row-main', attrs: {'aria-hidden': 'true'}}, [
        kit.el('span', {className: 'welfare-row-name', plain: who}),
        kit.el('span', {className: 'welfare-row-state', plain: prize}),
        kit.el('span', {className: 'welfare-row-time', text: day})
      ])
    ]);
  }
})();
