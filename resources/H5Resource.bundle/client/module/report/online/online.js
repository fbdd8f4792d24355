// Online time: what the app measured of the learner's time with it in the foreground and
// uploaded, one row per day (a day's pieces added up by the service), with the total.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const report = window.LumoraReport;
  const app = document.getElementById('app');

  const load = kit.loader({
    into: app, path: 'statistics/loginStatistics/get',
    success: function (answer) { show(answer && typeof answer === 'object' ? answer : {}); }
  });
  kit.onReady(load);

  function show(answer) {
    const days = (Array.isArray(answer.days) ? answer.days : []).filter(function (day) {
      return day && typeof day === 'object' && kit.text(day.statistics_date) !== '';
    });
    kit.clear(app);
    report.reset();
    if (!days.length) {
      kit.setScreen('empty');
      kit.showEmpty(app, '暂无在线时长记录');
      return;
    }
    kit.setScreen('report');
    const total = days.reduce(function (sum, day) { return sum + Math.max(0, kit.number(day.online_time)); }, 0);
    app.appendChild(kit.el('section', {className: 'kit-card'}, [kit.facts([
      ['累计在线时长', report.duration(total)],
      ['记录天数', days.length + '天'],
      ['日平均在线时长', report.duration(total / days.length)]
    ], '在线时长汇总')]));
    app.appendChild(report.chartWithTable('每日在线时长（分钟）', {
      labels: days.map(function (day) { return kit.text(day.statistics_date); }),
      datasets: [{label: '在线时长（分钟）', data: days.map(function (day) {
        return Math.round(Math.max(0, kit.number(day.online_time)) / 6) / 10;
      })}]
    }, report.table({
      caption: '每日在线时长',
      items: days,
      columns: [
        {label: '日期', cell: function (day) { return kit.text(day.statistics_date); }},
        {label: '在线时长', cell: function (day) { return report.duration(day.online_time); }}
      ]
    })));
  }
})();
