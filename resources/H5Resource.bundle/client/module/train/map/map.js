// The learning map: the learner's post and position, under the captions the host passes
// ("post", "position"; the app's own "岗位" and "职位" when one is missing), and the courses the
// service assigns to that post, in the order they are learned, each with its learning state.
// "刷新" has the host build the page again. Each step is a Tab stop, read as one line.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const app = document.getElementById('app');
  const state = {start: {}};
  const states = {0: '未学', 1: '在学', 2: '已学', 3: '失效'};

  kit.onInit(function (start) {
    state.start = start;
    load();
  });

  function caption(value, fallback) {
    const text = kit.text(value).trim();
    return text || fallback;
  }

  function refreshButton() {
    return kit.button('刷新', function () { kit.call('refresh'); }, {block: true});
  }

  const load = kit.loader({
    into: app, path: 'learningMap/get',
    success: function (answer) { show(answer && typeof answer === 'object' && !Array.isArray(answer) ? answer : {}); }
  });

  function show(answer) {
    kit.clear(app);
    kit.setScreen('map');
    const courses = (Array.isArray(answer.courses) ? answer.courses : []).filter(function (c) { return c && typeof c === 'object'; });
    const learned = courses.filter(function (c) { return kit.number(c.status) === 2; }).length;
    app.appendChild(kit.el('section', {className: 'kit-card'}, [
      kit.facts([
        [caption(state.start.post, '岗位'), kit.text(answer.post_name)],
        [caption(state.start.position, '职位'), kit.text(answer.position_name)]
      ], '我的岗位'),
      courses.length ? kit.el('p', {className: 'map-progress', text: '已学' + learned + '门，共' + courses.length + '门'}) : null
    ]));
    const section = kit.el('section', {className: 'kit-card', attrs: {'aria-labelledby': 'map-path'}}, [
      kit.el('h2', {id: 'map-path', text: '学习路径'})
    ]);
    if (!courses.length) {
      section.appendChild(kit.el('p', {className: 'kit-muted', text: '暂无课程'}));
    } else {
      const path = kit.el('ol', {className: 'map-path', attrs: {'aria-labelledby': 'map-path'}});
      courses.forEach(function (course, index) {
        const status = states[kit.number(course.status)] || '';
        path.appendChild(kit.readable(kit.el('li', {className: 'map-step is-status-' + kit.number(course.status)}, [
          kit.el('span', {className: 'map-step-number', text: '第' + (index + 1) + '步'}),
          kit.el('span', {className: 'map-step-name', plain: course.course_name}),
          status ? kit.el('span', {className: 'map-step-status', text: status}) : null
        ]), ['第' + (index + 1) + '步', kit.text(course.course_name), status].filter(Boolean).join(' ')));
      });
      section.appendChild(path);
    }
    app.appendChild(section);
    app.appendChild(kit.el('div', {className: 'kit-actions'}, [refreshButton()]));
  }
})();
