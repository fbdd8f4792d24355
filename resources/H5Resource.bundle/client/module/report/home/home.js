// The report menu: one entry per report, each named as its screen is titled; the host opens
// the report of the code it is given.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const app = document.getElementById('app');

  const reports = [
    {code: 1, title: '综合得分排名'},
    {code: 2, title: '查看学习情况详情'},
    {code: 3, title: '学员学习情况'},
    {code: 4, title: '学员登录情况'},
    {code: 5, title: '在线时长查看'},
    {code: 6, title: '最近登录时间查询'},
    {code: 7, title: '课程完成情况'}
  ];

  kit.onReady(function () {
    kit.clear(app);
    kit.setScreen('menu');
    const list = kit.el('ul', {className: 'report-menu', attrs: {'aria-label': '报表'}});
    reports.forEach(function (report) {
      list.appendChild(kit.el('li', {}, [kit.button(report.title, function () {
        kit.call('onReportClick', report.code);
      }, {block: true})]));
    });
    app.appendChild(list);
  });
})();
