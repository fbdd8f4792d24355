// The credit record: the learner's credit total, as "我的学分" shows it, and one row per course
// that counts towards it: a passed course with its time and the credits it earned, any other
// with "未通过".
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const app = document.getElementById('app');

  // A whole number, cut towards zero, as the credit screens write credits.
  function whole(value) {
    return String(Math.trunc(kit.number(value)));
  }

  const load = kit.loader({
    into: app, path: 'myCredit/get',
    success: function (answer) { show(answer && typeof answer === 'object' && !Array.isArray(answer) ? answer : {}); }
  });
  kit.onReady(load);

  function show(answer) {
    kit.clear(app);
    kit.setScreen('credit');
    app.appendChild(kit.el('section', {className: 'kit-card credit-total', attrs: {'aria-labelledby': 'credit-total'}}, [
      kit.el('h1', {id: 'credit-total', text: '总学分'}),
      kit.el('p', {className: 'credit-total-value', text: whole(answer.total)})
    ]));
    const rows = (Array.isArray(answer.details) ? answer.details : []).filter(function (row) { return row && typeof row === 'object'; });
    const section = kit.el('section', {className: 'kit-card credit-list', attrs: {'aria-labelledby': 'credit-passed'}}, [
      kit.el('h2', {id: 'credit-passed', text: '课程通过'})
    ]);
    if (!rows.length) {
      section.appendChild(kit.el('p', {className: 'kit-muted', text: '暂无内容'}));
    } else {
      const list = kit.el('ul', {className: 'credit-rows', attrs: {'aria-labelledby': 'credit-passed'}});
      rows.forEach(function (row) {
        const passed = kit.number(row.state) === 2;
        list.appendChild(kit.el('li', {className: 'credit-row' + (passed ? ' is-passed' : ' is-failed')}, [
          kit.el('span', {className: 'credit-course', plain: row.course_name}),
          passed ? kit.el('span', {className: 'credit-time', plain: row.time}) : null,
          kit.el('span', {className: 'credit-value', text: passed ? '+' + whole(row.credit) : '未通过'})
        ]));
      });
      section.appendChild(list);
    }
    app.appendChild(section);
  }
})();
