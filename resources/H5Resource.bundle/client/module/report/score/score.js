// The score ranking: the study statistics of everyone in the organisation, ranked by one of
// their figures, the reader's choice. The statistics define no combined score, so the page
// ranks by the figure chosen (学分 first) and shows the others beside it.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const report = window.LumoraReport;
  const app = document.getElementById('app');
  const state = {answer: null, figure: report.figures[0].key};
  const top = 10;

  const load = report.rankingLoader(app, 'report/get/staffStudyStatics', state, show);
  kit.onReady(load);

  function show() {
    const answer = state.answer;
    const rows = (Array.isArray(answer.staffs) ? answer.staffs : []).filter(function (row) { return row && typeof row === 'object'; });
    kit.clear(app);
    report.reset();
    if (!rows.length) {
      kit.setScreen('empty');
      kit.showEmpty(app, '暂无排行榜信息');
      return;
    }
    kit.setScreen('report');
    const figure = report.figure(state.figure);
    const ranked = report.ranked(rows, figure.key);
    const head = kit.el('section', {className: 'kit-card'}, [
      kit.el('p', {className: 'report-summary', plain: kit.text(answer.department_name) + ' 共' + rows.length + '人'}),
      report.figureSelect(app, state, show)
    ]);
    app.appendChild(head);
    const leaders = ranked.slice(0, top);
    const chartTitle = '按' + figure.label + '排名前' + leaders.length + '名';
    app.appendChild(report.chartWithTable(chartTitle, {
      horizontal: true,
      labels: leaders.map(function (entry) { return kit.text(entry.row.staff_name); }),
      datasets: [{label: figure.label, data: leaders.map(function (entry) { return entry.value; })}]
    }, rankTable('按' + figure.label + '排名', ranked, figure)));
  }

  function rankTable(caption, ranked, figure) {
    return report.table({
      caption: caption,
      items: ranked,
      rowHeader: 1,
      columns: [
        {label: '名次', cell: function (entry) { return String(entry.place); }},
        {label: '姓名', cell: function (entry) { return kit.text(entry.row.staff_name); }},
        {label: '单位', cell: function (entry) { return kit.text(entry.row.department_name); }},
        {label: '岗位', cell: function (entry) { return kit.text(entry.row.post_name); }},
        {label: figure.label, cell: function (entry) { return figure.text(entry.value); }}
      ]
    });
  }
})();
