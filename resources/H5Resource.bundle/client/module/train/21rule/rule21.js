// The 21-times-rule practice: the rule's questions answered together and scored by the
// server, which grants the day's reward on the day's first completion. Its host sends no
// start data; the page starts once it is loaded.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const number = kit.number;
  const app = document.getElementById('app');

  const state = {generation: 0, rule: null, rewardNode: null};

  kit.onReady(load);

  function rewardText(coin, experience) {
    const parts = [];
    if (number(coin) > 0)
      parts.push(number(coin) + '金币');
    if (number(experience) > 0)
      parts.push(number(experience) + '经验');
    return parts.join('、');
  }

  // What today's practice is worth, or that it has been taken.
  function ruleLine(rule) {
    if (!rule || typeof rule !== 'object')
      return '';
    if (number(rule.is_finish_task) === 1 || rule.is_finish_task === true)
      return '今日奖励已领取';
    const reward = rewardText(rule.coin, rule.empiric);
    return reward ? '每日完成一次练习，奖励' + reward : '';
  }

  function showRule() {
    if (state.rewardNode)
      state.rewardNode.textContent = ruleLine(state.rule);
  }

  function load() {
    const generation = ++state.generation;
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'get', path: 'learnRule/get', param: {},
      current: function () { return generation === state.generation || state.rewardNode !== null; },
      success: function (rule) {
        state.rule = rule;
        showRule();
      }
    });
    kit.request({
      method: 'get', path: 'learnRule/exercise/list', param: {},
      current: function () { return generation === state.generation; },
      success: function (answer) {
        // Taken once: a fresher copy must not wipe answers the learner has begun.
        state.generation += 1;
        const questions = answer && Array.isArray(answer.questions)
          ? answer.questions.filter(function (q) { return q && typeof q === 'object'; }) : [];
        showQuestions(questions);
      },
      failure: function (failure) {
        kit.setScreen('error');
        kit.showError(app, kit.failureText(failure), load);
      }
    });
  }

  function showQuestions(questions) {
    kit.clear(app);
    if (!questions.length) {
      kit.showNoQuestions(app);
      return;
    }
    kit.setScreen('practice');
    const title = kit.el('h1', {text: '21次法则练习', attrs: {tabindex: '-1'}});
    state.rewardNode = kit.el('p', {className: 'kit-muted'});
    app.appendChild(kit.el('section', {className: 'kit-card'}, [
      title, state.rewardNode, kit.el('p', {className: 'kit-muted', text: '共' + questions.length + '题'})
    ]));
    showRule();
    const summary = kit.el('section', {className: 'kit-card', hidden: true});
    app.appendChild(summary);
    const views = questions.map(function (question, index) {
      const view = new kit.QuestionView({question: question, number: index + 1});
      app.appendChild(view.element);
      return view;
    });
    const notice = kit.el('p', {className: 'kit-notice', attrs: {role: 'alert'}});
    const actions = kit.el('div', {className: 'kit-actions'});
    const submitButton = kit.button('提交', function (button) {
      kit.confirmUnanswered(kit.unansweredIn(views), '提交', function () { submit(button); });
    }, {primary: true, block: true});
    actions.appendChild(submitButton);
    actions.appendChild(notice);
    app.appendChild(actions);

    function submit(button) {
      notice.textContent = '';
      const answers = {};
      views.forEach(function (view, index) {
        if (view.isAnswered())
          answers[kit.questionKey(view.question, index)] = view.answer();
      });
      kit.request({
        method: 'post', path: 'learnRule/submit', param: {answers: answers}, button: button,
        success: function (result) {
          result = result && typeof result === 'object' ? result : {};
          showOutcome(result);
        },
        failure: function (failure) {
          notice.textContent = kit.failureText(failure, '提交失败，请重试');
        }
      });
    }

    function showOutcome(result) {
      const byId = kit.resultsById(result.results);
      views.forEach(function (view, index) {
        const row = byId[kit.questionKey(view.question, index)] || {};
        view.setReadOnly(true);
        view.showResult({right: row.right, answer: row.answer, analysis: row.analysis, gained: row.gained});
      });
      kit.setScreen('practice-result');
      const reward = result.reward && typeof result.reward === 'object' ? rewardText(result.reward.coin, result.reward.empiric) : '';
      const counted = '答对' + Math.max(0, number(result.right_count)) + '题，共' + Math.max(0, number(result.total) || views.length) + '题';
      const rewardLine = reward ? '获得' + reward : '今日奖励已领取';
      const summaryTitle = kit.el('h2', {text: '练习结果', attrs: {tabindex: '-1'}});
      kit.clear(summary);
      kit.append(summary, [summaryTitle, kit.el('p', {text: counted}), kit.el('p', {text: rewardLine})]);
      summary.hidden = false;
      if (number(result.is_finish_task) === 1 && state.rule && typeof state.rule === 'object') {
        state.rule.is_finish_task = 1;
        showRule();
      }
      kit.clear(actions);
      actions.appendChild(kit.button('完成', function () { kit.call('quit'); }, {primary: true, block: true}));
      kit.announce(counted + '，' + rewardLine);
      kit.focus(summaryTitle);
    }
  }
})();
