// Who has logged in: the department tree, and for the chosen department and every department
// below it, each member with their latest login ("未登录" for a member who never logged in),
// and per department how many have logged in and how many never did.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const report = window.LumoraReport;
  const app = document.getElementById('app');
  const state = {generation: 0, departments: [], chosen: null, staff: {}};

  kit.onReady(loadTree);

  // The tree as a list, parents before their sub-departments, each with its depth and the ids
  // of its whole branch.
  function flatten(node, depth, into) {
    if (!node || typeof node !== 'object')
      return [];
    const entry = {id: node.department_id, name: kit.text(node.department_name), depth: depth, branch: []};
    into.push(entry);
    entry.branch.push(entry);
    const subs = Array.isArray(node.sub_department) ? node.sub_department : [];
    subs.forEach(function (sub) {
      flatten(sub, depth + 1, into).forEach(function (below) { entry.branch.push(below); });
    });
    return entry.branch;
  }

  function loadTree() {
    const generation = ++state.generation;
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'get', path: 'departmentTree/getDepartmentTreeVo', param: {},
      current: function () { return generation === state.generation; },
      success: function (tree) {
        const departments = [];
        flatten(tree, 0, departments);
        if (!departments.length) {
          kit.setScreen('empty');
          kit.showEmpty(app, '暂无内容');
          return;
        }
        state.departments = departments;
        const chosen = state.chosen && departments.filter(function (d) { return d.id === state.chosen.id; })[0];
        choose(chosen || departments[0]);
      },
      failure: function (failure) {
        kit.setScreen('error');
        kit.showError(app, kit.failureText(failure), loadTree);
      }
    });
  }

  function choose(department) {
    state.chosen = department;
    const generation = ++state.generation;
    state.staff = {};
    kit.setScreen('loading');
    kit.showLoading(app);
    let failed = false;
    department.branch.forEach(function (member) {
      kit.request({
        method: 'get', path: 'departmentTree/getDepartmentStaffVoWithLoginInfo', param: {department_id: member.id},
        current: function () { return generation === state.generation && !failed; },
        success: function (staff) {
          state.staff[member.id] = Array.isArray(staff) ? staff.filter(function (s) { return s && typeof s === 'object'; }) : [];
          if (department.branch.every(function (d) { return state.staff[d.id]; }))
            show(department);
        },
        failure: function (failure) {
          failed = true;
          kit.setScreen('error');
          kit.showError(app, kit.failureText(failure), function () { choose(department); });
        }
      });
    });
  }

  function show(department) {
    const focusSelect = document.activeElement && document.activeElement.tagName === 'SELECT';
    kit.clear(app);
    report.reset();
    kit.setScreen('report');
    const rows = department.branch.map(function (d) {
      const staff = state.staff[d.id];
      const logged = staff.filter(function (s) { return kit.text(s.latest_login_time) !== ''; }).length;
      return {department: d, total: staff.length, logged: logged, never: staff.length - logged};
    });
    const everyone = rows.reduce(function (sum, row) { return sum + row.total; }, 0);
    const logged = rows.reduce(function (sum, row) { return sum + row.logged; }, 0);
    app.appendChild(kit.el('section', {className: 'kit-card'}, [
      report.select({
        label: '单位',
        value: department.id,
        options: state.departments.map(function (d) {
          return {value: d.id, text: '\u3000'.repeat(d.depth) + d.name};
        }),
        onChange: function (id) {
          const next = state.departments.filter(function (d) { return String(d.id) === String(id); })[0];
          if (next)
            choose(next);
        }
      }),
      kit.el('p', {className: 'report-summary', text: '共' + everyone + '人，已登录' + logged + '人，未登录' + (everyone - logged) + '人'})
    ]));
    app.appendChild(report.chartWithTable('各单位登录人数', {
      horizontal: true,
      stacked: true,
      labels: rows.map(function (row) { return row.department.name; }),
      datasets: [
        {label: '已登录', data: rows.map(function (row) { return row.logged; })},
        {label: '未登录', data: rows.map(function (row) { return row.never; })}
      ]
    }, report.table({
      caption: '各单位登录人数',
      items: rows,
      columns: [
        {label: '单位', cell: function (row) { return row.department.name; }},
        {label: '人数', cell: function (row) { return String(row.total); }},
        {label: '已登录', cell: function (row) { return String(row.logged); }},
        {label: '未登录', cell: function (row) { return String(row.never); }}
      ]
    })));
    const people = [];
    rows.forEach(function (row) {
      state.staff[row.department.id].forEach(function (s) { people.push({department: row.department, staff: s}); });
    });
    const list = kit.el('section', {className: 'kit-card report-section', attrs: {'aria-labelledby': 'login-people'}}, [
      kit.el('h2', {id: 'login-people', text: '最近登录时间'})
    ]);
    if (!people.length) {
      list.appendChild(kit.el('p', {className: 'kit-muted', text: '暂无内容'}));
    } else {
      list.appendChild(kit.el('div', {className: 'report-scroll'}, [report.table({
        items: people,
        rowHeader: 0,
        columns: [
          {label: '姓名', cell: function (p) { return kit.text(p.staff.staff_name); }},
          {label: '单位', cell: function (p) { return p.department.name; }},
          {label: '职位', cell: function (p) { return kit.text(p.staff.position_name); }},
          {label: '最近登录', cell: function (p) { return kit.text(p.staff.latest_login_time) || '未登录'; }}
        ],
        rowClass: function (p) { return kit.text(p.staff.latest_login_time) ? '' : 'is-never'; }
      })]));
    }
    app.appendChild(list);
    if (focusSelect) {
      const select = app.querySelector('select');
      if (select)
        select.focus();
    }
  }
})();
