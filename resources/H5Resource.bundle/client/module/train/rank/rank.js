// Learning tracking: the learner's own study figures, their place among the colleagues of
// their department by each figure, and the department's ranking by the figure they choose.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const report = window.LumoraReport;
  const app = document.getElementById('app');
  const state = {answer: null, figure: report.figures[0].key};

  const load = report.rankingLoader(app, 'report/get/studyRank', state, show);
  kit.onReady(load);

  function isMe(row) {
    return String(row.staff_id) === String(state.answer.staff_id);
  }

  function show() {
    const answer = state.answer;
    const rows = (Array.isArray(answer.staffs) ? answer.staffs : []).filter(function (row) { return row && typeof row === 'object'; });
    const me = rows.filter(isMe)[0];
    kit.clear(app);
    report.reset();
    if (!me) {
      kit.setScreen('empty');
      kit.showEmpty(app, '暂无排行榜信息');
      return;
    }
    kit.setScreen('rank');
    const place = function (key) {
      return report.ranked(rows, key).filter(function (entry) { return isMe(entry.row); })[0].place;
    };
    const facts = [['最近登录', kit.text(me.recently_login_time) || '未登录']];
    report.figures.forEach(function (f) {
      facts.push([f.label, f.text(me[f.key]) + '，第' + place(f.key) + '名']);
    });
    app.appendChild(kit.el('section', {className: 'kit-card', attrs: {'aria-labelledby': 'rank-me'}}, [
      kit.el('h2', {id: 'rank-me', text: '我的学习情况'}),
      kit.el('p', {className: 'kit-muted', plain: kit.text(answer.department_name) + ' 共' + rows.length + '人'}),
      kit.facts(facts, '我的学习情况')
    ]));
    const figure = report.figure(state.figure);
    const ranked = report.ranked(rows, figure.key);
    app.appendChild(kit.el('section', {className: 'kit-card'}, [report.figureSelect(app, state, show)]));
    const name = function (row) { return kit.text(row.staff_name) + (isMe(row) ? '（我）' : ''); };
    app.appendChild(report.chartWithTable('按' + figure.label + '排名', {
      horizontal: true,
      labels: ranked.map(function (entry) { return name(entry.row); }),
      datasets: [{label: figure.label, data: ranked.map(function (entry) { return entry.value; }),
                  colors: ranked.map(function (entry) { return isMe(entry.row) ? '#f08c00' : '#289b62'; })}]
    }, report.table({
      caption: '按' + figure.label + '排名',
      items: ranked,
      rowHeader: 1,
      rowClass: function (entry) { return isMe(entry.row) ? 'is-me' : ''; },
      columns: [
        {label: '名次', cell: function (entry) { return String(entry.place); }},
        {label: '姓名', cell: function (entry) { return name(entry.row); }},
        {label: '岗位', cell: function (entry) { return kit.text(entry.row.post_name); }},
        {label: figure.label, cell: function (entry) { return figure.text(entry.value); }}
      ]
    })));
  }
})();
