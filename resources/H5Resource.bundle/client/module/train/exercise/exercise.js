// The exercise run of a practice task ({course_id, pass_level}). The server keeps the run:
// which questions are still to do, the verdict on each answer, and when the run is over. The
// host starts with its back button asking; the page lets it go whenever no run is going on.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const number = kit.number;
  const app = document.getElementById('app');

  const run = {
    start: {},
    info: {},
    questions: [],
    index: 0,
    view: null,
    generation: 0
  };

  kit.onInit(function (data) {
    run.start = data;
    loadInfo();
  });


  function param() {
    return {course_id: run.start.course_id, pass_level: run.start.pass_level};
  }

  function unlock() {
    kit.call('unlock');
  }

  function leave() {
    unlock();
    kit.call('quit');
  }

  function takeInfo(answer) {
    ['finish_state', 'pass_state', 'to_do_num', 'total_exercise_num', 'today_finish_num', 'finish_learn_num']
      .forEach(function (key) {
        if (answer && answer[key] !== undefined && answer[key] !== null)
          run.info[key] = answer[key];
      });
  }

  function finished() {
    return number(run.info.to_do_num) <= 0;
  }

  function showError(message, retry) {
    unlock();
    kit.setScreen('error');
    kit.showError(app, message, retry);
  }

  function loadInfo() {
    const generation = ++run.generation;
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'post', path: 'studyTask/practice/getExerciseInfo', param: param(),
      current: function () { return generation === run.generation; },
      success: function (info) {
        run.info = {};
        takeInfo(info);
        if (finished())
          showEnd(true);
        else
          loadQuestions();
      },
      failure: function (answer) {
        showError(kit.failureText(answer), loadInfo);
      }
    });
  }

  function loadQuestions() {
    const generation = ++run.generation;
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'get', path: 'studyTask/practice/getExercise', param: param(),
      current: function () { return generation === run.generation; },
      success: function (answer) {
        // Taken once: a fresher copy must not replace the question being answered.
        run.generation += 1;
        takeInfo(answer);
        const questions = answer && Array.isArray(answer.questions)
          ? answer.questions.filter(function (q) { return q && typeof q === 'object'; }) : [];
        if (!questions.length) {
          if (finished())
            showEnd(true);
          else
            showError('暂无练习题', loadQuestions);
          return;
        }
        kit.call('lock');
        run.questions = questions;
        run.index = 0;
        showQuestion();
      },
      failure: function (answer) {
        showError(kit.failureText(answer), loadQuestions);
      }
    });
  }

  function showQuestion() {
    kit.setScreen('run');
    kit.clear(app);
    const total = number(run.info.total_exercise_num);
    const done = Math.max(0, total - number(run.info.to_do_num));
    const position = done + 1;
    const progress = kit.el('h1', {className: 'exam-progress', attrs: {tabindex: '-1'},
                                   text: '第' + position + '题/共' + Math.max(total, position) + '题'});
    app.appendChild(kit.el('header', {className: 'kit-card'}, [progress]));
    const question = run.questions[run.index];
    const view = run.view = new kit.QuestionView({question: question, number: position});
    app.appendChild(view.element);
    const notice = kit.el('p', {className: 'kit-notice', attrs: {role: 'alert'}});
    const actions = kit.el('div', {className: 'kit-actions'});
    actions.appendChild(kit.button('提交答案', function (button) { answer(button, notice, actions); }, {primary: true, block: true}));
    actions.appendChild(notice);
    app.appendChild(actions);
    view.focus();
  }

  function answer(button, notice, actions) {
    const view = run.view;
    notice.textContent = '';
    if (!view.isAnswered()) {
      notice.textContent = '请先作答';
      return;
    }
    const body = param();
    body.exercise_id = view.question.exercise_id;
    body.answer = view.answer();
    kit.request({
      method: 'post', path: 'studyTask/practice/answer', param: body, button: button,
      success: function (verdict) {
        verdict = verdict && typeof verdict === 'object' ? verdict : {};
        takeInfo(verdict);
        view.setReadOnly(true);
        view.showResult({right: verdict.right, answer: verdict.answer, analysis: verdict.analysis});
        const said = verdict.right === true ? '回答正确' : verdict.right === false ? '回答错误' : '已提交';
        kit.clear(actions);
        if (finished()) {
          kit.announce(said + '，本轮练习已完成');
          appendEnd(false);
        } else {
          kit.announce(said);
          actions.appendChild(kit.button('下一题', next, {primary: true, block: true}));
        }
        kit.focus(view.resultNode);
      },
      failure: function (failure) {
        notice.textContent = kit.failureText(failure, '提交失败，请重试');
      }
    });
  }

  function next() {
    run.index += 1;
    if (run.index < run.questions.length)
      showQuestion();
    else
      loadQuestions();
  }

  // The run is over: opened so, or its last answer given.
  function showEnd(openedFinished) {
    kit.clear(app);
    const title = appendEnd(openedFinished);
    kit.focus(title);
  }

  function appendEnd(openedFinished) {
    unlock();
    kit.setScreen('run-end');
    const title = kit.el('h2', {text: '本轮练习已完成', attrs: {tabindex: '-1'}});
    const card = kit.el('section', {className: 'kit-card'}, [title]);
    if (number(run.info.pass_state) === 2)
      card.appendChild(kit.el('p', {text: '恭喜您！完成该任务'}));
    app.appendChild(card);
    const notice = kit.el('p', {className: 'kit-notice', attrs: {role: 'alert'}});
    const actions = kit.el('div', {className: 'kit-actions'});
    if (openedFinished)
      actions.appendChild(kit.button('再练一轮', function (button) { again(button, notice); }, {primary: true, block: true}));
    actions.appendChild(kit.button('完成', leave, {primary: !openedFinished, block: true}));
    actions.appendChild(notice);
    app.appendChild(actions);
    return title;
  }

  function again(button, notice) {
    notice.textContent = '';
    kit.request({
      method: 'post', path: 'studyTask/practice/updateState', param: param(), button: button,
      success: function () {
        kit.call('lock');
        loadQuestions();
      },
      failure: function (failure) {
        notice.textContent = kit.failureText(failure, '操作失败，请重试');
      }
    });
  }
})();
