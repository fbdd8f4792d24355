// What the report pages (and the learning tracking) share: the study figures in the words of
// the learner report, places in a ranking, tables, and charts drawn by the bundled chart
// library. A chart is a picture of its table: the canvas is hidden from screen readers and the
// table beside it is what they read.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const report = {charts: []};
  window.LumoraReport = report;

  // A number as its plain text, at most two decimals.
  report.plain = function (value) {
    const n = kit.number(value);
    return String(Math.round(n * 100) / 100);
  };

  // Seconds as "1小时2分5秒", leaving out leading units that are 0.
  report.duration = function (seconds) {
    seconds = Math.max(0, Math.floor(kit.number(seconds)));
    const h = Math.floor(seconds / 3600);
    const m = Math.floor((seconds % 3600) / 60);
    const s = seconds % 60;
    if (h > 0)
      return h + '小时' + m + '分' + s + '秒';
    if (m > 0)
      return m + '分' + s + '秒';
    return s + '秒';
  };

  // The figures of a staff member's study statistics that can be ranked, named as the learner
  // report names them.
  report.figures = [
    {key: 'credit', label: '学分', text: function (v) { return report.plain(v); }},
    {key: 'level', label: '等级', text: function (v) { return report.plain(v); }},
    {key: 'study_finish_rate', label: '学习完成率', text: function (v) { return report.plain(v) + '%'; }},
    {key: 'total_login_time', label: '总在线时长', text: function (v) { return Math.floor(kit.number(v)) + '分钟'; }},
    {key: 'total_login_count', label: '总登录次数', text: function (v) { return report.plain(v); }}
  ];
  report.figure = function (key) {
    return report.figures.filter(function (f) { return f.key === key; })[0] || report.figures[0];
  };

  // The rows ordered by a figure, highest first, each with its place; equal figures share a
  // place and the next place counts them all (1, 2, 2, 4). Ties keep the server's order.
  report.ranked = function (rows, key) {
    const order = rows.map(function (row, index) { return {row: row, index: index, value: kit.number(row[key])}; });
    order.sort(function (a, b) { return b.value - a.value || a.index - b.index; });
    let place = 0;
    return order.map(function (entry, at) {
      if (at === 0 || entry.value !== order[at - 1].value)
        place = at + 1;
      return {row: entry.row, place: place, value: entry.value};
    });
  };

  // A table: {caption, columns: [{label, cell(item) → text}], items, rowClass(item) → class,
  // rowHeader (the column that names a row, 0 by default)}. Column heads are headers of their
  // columns; each row is a Tab stop read as its cells under their heads ("名次 1，姓名 李雷…").
  report.table = function (options) {
    const table = kit.el('table', {className: 'report-table'});
    if (options.caption)
      table.appendChild(kit.el('caption', {text: options.caption}));
    const head = kit.el('tr');
    options.columns.forEach(function (column) {
      head.appendChild(kit.el('th', {text: column.label, attrs: {scope: 'col'}}));
    });
    table.appendChild(kit.el('thead', {}, [head]));
    const body = kit.el('tbody');
    options.items.forEach(function (item) {
      const tr = kit.el('tr', {className: options.rowClass ? options.rowClass(item) : ''});
      const said = [];
      options.columns.forEach(function (column, index) {
        const text = column.cell(item);
        tr.appendChild(index === (options.rowHeader || 0) ? kit.el('th', {plain: text, attrs: {scope: 'row'}}) : kit.el('td', {plain: text}));
        said.push(column.label + ' ' + kit.text(text));
      });
      body.appendChild(kit.readable(tr, said.join('，')));
    });
    table.appendChild(body);
    return table;
  };

  // Lets the charts drawn so far go, before the page draws anew.
  report.reset = function () {
    report.charts.forEach(function (chart) { chart.destroy(); });
    report.charts = [];
  };

  // A chart of a table: {type ('bar'), labels, datasets: [{label, data, colors?}], horizontal,
  // stacked, unit}. Returns the figure node (canvas, then nothing else: the table goes after
  // it). Drawn at once, without animation, so that what it shows is there when it is shown.
  report.chart = function (options) {
    const height = options.horizontal ? Math.max(160, options.labels.length * 28 + 40) : 220;
    const canvas = kit.el('canvas', {attrs: {'aria-hidden': 'true', height: height}});
    const box = kit.el('div', {className: 'report-chart', attrs: {'aria-hidden': 'true'}}, [canvas]);
    box.style.height = height + 'px';
    if (!window.Chart)
      return null;
    window.Chart.defaults.font.family = '"Noto Sans CJK SC", "Noto Sans SC", sans-serif';
    const palette = ['#289b62', '#f08c00', '#1a73e8', '#e64340'];
    const chart = new window.Chart(canvas, {
      type: options.type || 'bar',
      data: {
        labels: options.labels,
        datasets: options.datasets.map(function (set, index) {
          return {label: set.label, data: set.data, backgroundColor: set.colors || palette[index % palette.length]};
        })
      },
      options: {
        animation: false,
        responsive: true,
        maintainAspectRatio: false,
        indexAxis: options.horizontal ? 'y' : 'x',
        plugins: {legend: {display: options.datasets.length > 1}, tooltip: {enabled: true}},
        scales: {
          x: {stacked: !!options.stacked, beginAtZero: true},
          y: {stacked: !!options.stacked, beginAtZero: true}
        }
      }
    });
    report.charts.push(chart);
    box.chart = chart;
    return box;
  };

  // Puts a chart and its table into a section headed by `title`.
  report.chartWithTable = function (title, chartOptions, table) {
    const id = 'report-' + (++sections);
    const heading = kit.el('h2', {id: id, text: title});
    const section = kit.el('section', {className: 'kit-card report-section', attrs: {'aria-labelledby': id}}, [heading]);
    const chart = report.chart(chartOptions);
    if (chart)
      section.appendChild(chart);
    section.appendChild(kit.el('div', {className: 'report-scroll'}, [table]));
    return section;
  };
  let sections = 0;

  // The load of a ranking page: the answer kept in `state.answer` (an object), then `show()`.
  report.rankingLoader = function (app, path, state, show) {
    return kit.loader({
      into: app, path: path,
      success: function (answer) {
        state.answer = answer && typeof answer === 'object' ? answer : {};
        show();
      }
    });
  };

  // The choice of the figure a ranking is ordered by (`state.figure`); a change draws the page
  // in `app` anew with `redraw` and gives the new choice list the focus back.
  report.figureSelect = function (app, state, redraw) {
    return report.select({
      label: '排名依据',
      value: report.figure(state.figure).key,
      options: report.figures.map(function (f) { return {value: f.key, text: f.label}; }),
      onChange: function (key) {
        state.figure = key;
        redraw();
        const select = app.querySelector('select');
        if (select)
          select.focus();
      }
    });
  };

  // A labelled choice list: {label, options: [{value, text}], value, onChange(value)}.
  report.select = function (options) {
    const id = 'report-select-' + (++selects);
    const select = kit.el('select', {id: id, className: 'report-select'});
    options.options.forEach(function (option) {
      const node = kit.el('option', {text: option.text, attrs: {value: option.value}});
      if (String(option.value) === String(options.value))
        node.selected = true;
      select.appendChild(node);
    });
    select.addEventListener('change', function () { options.onChange(select.value); });
    return kit.el('div', {className: 'report-field'}, [kit.el('label', {text: options.label, attrs: {for: id}}), select]);
  };
  let selects = 0;
})();
