// The exam page. Its start data picks one of four uses:
//   {examtask_id, staff_id}              an exam-centre exam
//   {course_id, staff_id, is_practice}   a course's exam (or its practice round)
//   {exercise_data, images} / {node_id} / {}   a practice scored here
//   {examtask_id, is_history: true}      the last answer sheet, read only
// An exam is timed and scored by the server; this page hands the learner's answers to its
// host's store (kit.store, in the user's own folder) from the first one until a submission
// has been taken, so that neither a failed submission nor a closed or killed app loses them.
// The answer card calls a question answered only once its answer is on the disk.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const number = kit.number;
  const app = document.getElementById('app');

  const ROUTES = {
    task: {paper: 'examtask/paper/get', start: 'examtask/attempt/start', submit: 'examtask/paper/submit'},
    course: {paper: 'exam/paper/get', start: 'exam/attempt/start', submit: 'exam/paper/submit'}
  };
  // When the time left is read out (seconds), instead of every second.
  const WARNINGS = [300, 60];
  // The server's answer to a hand-in of an attempt it has closed (its time ran out).
  const ATTEMPT_CLOSED = 30005;

  const page = {
    start: {},
    mode: '',
    paper: null,
    attempt: null,
    // This user's records of this exam, as the host's store holds them: key → record.
    kept: {},
    // Bumped when a screen's request is superseded, so its late answers are dropped.
    generation: 0,
    ticker: null
  };

  kit.onInit(function (data) {
    page.start = data;
    page.mode = modeOf(data);
    if (page.mode === 'review')
      loadSheet();
    else if (page.mode === 'practice')
      startPractice();
    else if (isRecordMap(data.kept_records))
      startWithKept(data.kept_records);
    else
      loadKept(loadPaper);
  });

  function has(data, key) {
    return Object.prototype.hasOwnProperty.call(data, key) && data[key] !== null && data[key] !== undefined;
  }

  function modeOf(data) {
    if (data.is_history === true || data.is_history === 1)
      return 'review';
    if (has(data, 'examtask_id'))
      return 'task';
    if (has(data, 'course_id') || has(data, 'is_practice'))
      return 'course';
    if (has(data, 'exercise_data') || has(data, 'node_id'))
      return 'practice';
    // An exam host that could not name its exam still says who sits it.
    return has(data, 'staff_id') ? 'task' : 'practice';
  }


  // Scores with at most one decimal.
  function points(value) {
    return String(Math.round(number(value) * 10) / 10);
  }

  function lock() {
    kit.call('lock');
  }

  function unlock() {
    kit.call('unlock');
  }

  function leave() {
    unlock();
    kit.call('quit');
  }

  function showError(message, retry) {
    kit.setScreen('error');
    kit.showError(app, message, retry);
  }

  function heading(level, text, className) {
    return kit.el('h' + level, {className: className, plain: text, attrs: {tabindex: '-1'}});
  }

  // ---------------------------------------------------------------------------------------
  // Exams: the paper, the instructions, the attempt, the submission and the result.

  function routes() {
    return ROUTES[page.mode];
  }

  function examParam() {
    if (page.mode === 'task')
      return {examtask_id: page.start.examtask_id};
    return {course_id: page.start.course_id, is_practice: page.start.is_practice === true};
  }

  // Where this user's answers to this exam are kept, one record per attempt.
  function recordPrefix() {
    const exam = page.mode === 'task'
      ? 'task-' + kit.text(page.start.examtask_id)
      : 'course-' + kit.text(page.start.course_id) + (page.start.is_practice === true ? '-practice' : '');
    return 'exam/' + encodeURIComponent(kit.text(page.start.staff_id)) + '/' + exam + '/';
  }

  function recordKey(attemptId) {
    return recordPrefix() + encodeURIComponent(kit.text(attemptId));
  }

  function isRecordMap(value) {
    return !!value && typeof value === 'object' && !Array.isArray(value);
  }

  // This user's records of this exam as the host handed them in the start data (those of its
  // store, this exam's picked out by their prefix): no round trip before the paper.
  function startWithKept(records) {
    const prefix = recordPrefix();
    page.kept = {};
    Object.keys(records).forEach(function (key) {
      if (key.indexOf(prefix) === 0)
        page.kept[key] = records[key];
    });
    loadPaper();
  }

  // This user's records of this exam, from the host's store, before anything else.
  function loadKept(next) {
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.store.load(recordPrefix(), function (ok, records) {
      page.kept = ok ? records : {};
      next();
    });
  }

  // The record of an attempt: the one the host's store keeps, else one an older version of
  // this page kept in the engine's storage (moved to the host's store once the attempt
  // runs). Only a record of this attempt, under this user's prefix, is read.
  function keptRecord(attemptId) {
    const key = recordKey(attemptId);
    const record = page.kept[key];
    if (record && typeof record === 'object' && kit.text(record.attempt_id) === kit.text(attemptId))
      return record;
    const legacy = kit.storage.get(key, null);
    if (legacy && typeof legacy === 'object' && kit.text(legacy.attempt_id) === kit.text(attemptId))
      return legacy;
    return null;
  }

  // Records of other attempts of this exam are from attempts the server has closed.
  function dropOtherRecords(attemptId) {
    const key = recordKey(attemptId);
    Object.keys(page.kept).forEach(function (other) {
      if (other === key)
        return;
      delete page.kept[other];
      kit.store.remove(other);
    });
    kit.storage.keys(recordPrefix()).forEach(function (other) {
      if (other !== key)
        kit.storage.remove(other);
    });
  }

  function loadPaper() {
    const generation = ++page.generation;
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'get', path: routes().paper, param: examParam(),
      current: function () { return generation === page.generation; },
      success: function (paper, delivery) {
        if (!paper || typeof paper !== 'object' || Array.isArray(paper)) {
          unlock();
          showError('考试信息有误', loadPaper);
          return;
        }
        page.paper = paper;
        const running = paper.attempt && typeof paper.attempt === 'object' ? paper.attempt : null;
        if (running && kit.text(running.attempt_id) !== '') {
          resume(running);
          return;
        }
        unlock();
        showInstructions(paper, delivery === 1);
      },
      failure: function (answer) {
        unlock();
        showError(kit.failureText(answer), loadPaper);
      }
    });
  }

  // Whole minutes, the remainder dropped, as the exam's detail writes them.
  function minutesText(seconds) {
    seconds = number(seconds);
    if (seconds <= 0)
      return '不限';
    return seconds < 60 ? Math.floor(seconds) + '秒' : Math.floor(seconds / 60) + '分钟';
  }

  function attemptsText(total, rest) {
    total = number(total);
    if (total <= 0)
      return '不限次数';
    return '可考' + total + '次，还剩' + Math.max(0, number(rest)) + '次';
  }

  function kindCounts(paper) {
    const kinds = [['single_choice_count', '单选题'], ['multi_choice_count', '多选题'], ['judgement_count', '判断题'],
                   ['completion_count', '填空题'], ['short_answer_count', '简答题']];
    return kinds.filter(function (kind) { return number(paper[kind[0]]) > 0; })
      .map(function (kind) { return kind[1] + number(paper[kind[0]]) + '题'; }).join('、');
  }

  function paperFacts(paper) {
    return kit.facts([
      ['考试时长', minutesText(paper.duration)],
      ['总分', points(paper.total_score) + '分'],
      ['及格分', points(paper.pass_score) + '分'],
      ['最高分', number(paper.has_history) ? points(paper.best_score) + '分' : '暂无'],
      ['考试次数', attemptsText(paper.total_count, paper.rest_count)],
      ['题目数量', '共' + number(paper.exercise_count) + '题'],
      ['题型', kindCounts(paper)]
    ], '考试信息');
  }

  // Whether the paper lets a new attempt start: the server allows it and, when attempts are
  // counted, one is left.
  function canStart(paper) {
    return paper.can_start !== false && !(number(paper.total_count) > 0 && number(paper.rest_count) <= 0);
  }

  function showInstructions(paper, takeFocus) {
    kit.setScreen('instructions');
    kit.clear(app);
    const title = heading(1, kit.text(paper.exam_name) || '考试', 'exam-title');
    const card = kit.el('section', {className: 'kit-card', attrs: {'aria-labelledby': 'exam-title'}}, [title]);
    title.id = 'exam-title';
    let facts = paperFacts(paper);
    card.appendChild(facts);
    if (kit.text(paper.description).trim() !== '') {
      card.appendChild(kit.el('h2', {className: 'exam-section-title', text: '考试说明'}));
      card.appendChild(kit.el('p', {plain: paper.description}));
    }
    app.appendChild(card);
    const notice = kit.el('p', {className: 'kit-notice', attrs: {role: 'alert', tabindex: '-1'}});
    // The start stays in view at the bottom of the window while the facts and the
    // instructions scroll under it.
    const actions = kit.el('div', {className: 'kit-actions kit-actions-sticky'});
    if (!canStart(paper)) {
      notice.removeAttribute('role');
      notice.textContent = kit.text(paper.refusal) || (paper.can_start === false ? '暂时不能参加考试' : '尝试次数已用尽');
    } else {
      actions.appendChild(kit.button('开始考试', function (button) { beginAttempt(button, notice); }, {primary: true, block: true}));
    }
    actions.appendChild(notice);
    app.appendChild(actions);
    // A start the server refused says what it knows now: the facts are those of the paper
    // asked again.
    page.showFacts = function (fresh) {
      const replaced = paperFacts(fresh);
      facts.replaceWith(replaced);
      facts = replaced;
    };
    if (takeFocus)
      kit.focus(title);
  }

  // "开始考试" and "再考一次": a new attempt (or the one in progress) from the server.
  function beginAttempt(button, notice) {
    notice.textContent = '';
    kit.request({
      method: 'post', path: routes().start, param: examParam(), button: button,
      success: function (answer) {
        if (!validAttempt(answer)) {
          notice.textContent = '考试题目加载失败';
          return;
        }
        runAttempt(answer);
      },
      failure: function (answer) {
        notice.textContent = kit.failureText(answer, '暂时不能开始考试');
        refreshAfterRefusal(button, notice);
      }
    });
  }

  // After a refused start the paper is asked again: its facts (the attempts left) replace
  // those shown, and the start is turned off when no attempt can start, the focus going to
  // the notice that says why. An attempt that runs after all is resumed.
  function refreshAfterRefusal(button, notice) {
    const generation = ++page.generation;
    kit.request({
      method: 'get', path: routes().paper, param: examParam(),
      current: function () { return generation === page.generation; },
      success: function (paper) {
        if (!paper || typeof paper !== 'object' || Array.isArray(paper))
          return;
        page.paper = paper;
        const running = paper.attempt && typeof paper.attempt === 'object' ? paper.attempt : null;
        if (running && kit.text(running.attempt_id) !== '') {
          resume(running);
          return;
        }
        if (page.showFacts)
          page.showFacts(paper);
        if (!canStart(paper)) {
          if (kit.text(paper.refusal) !== '' && notice.textContent === '')
            notice.textContent = kit.text(paper.refusal);
          kit.setAvailable(button, false, notice);
        }
      }
    });
  }

  function validAttempt(answer) {
    return !!answer && typeof answer === 'object' && kit.text(answer.attempt_id) !== '' && Array.isArray(answer.questions);
  }

  // An attempt the server still has in progress (the app was closed during it).
  function resume(running) {
    page.generation += 1;
    lock();
    kit.setScreen('loading');
    kit.showLoading(app, '正在恢复考试…');
    const expired = running.time_left !== undefined && running.time_left !== null && running.time_left !== ''
      && number(running.time_left) === 0;
    kit.request({
      method: 'post', path: routes().start, param: examParam(),
      success: function (answer) {
        if (!validAttempt(answer)) {
          if (expired)
            submitWithoutQuestions(running);
          else
            showError('考试题目加载失败', function () { resume(running); });
          return;
        }
        runAttempt(answer);
      },
      failure: function (answer) {
        // Time is up: what was kept goes in even without the questions.
        if (expired)
          submitWithoutQuestions(running);
        else
          showError(kit.failureText(answer), function () { resume(running); });
      }
    });
  }

  function submitWithoutQuestions(running) {
    dropOtherRecords(running.attempt_id);
    const record = keptRecord(running.attempt_id);
    page.attempt = {
      id: running.attempt_id,
      questions: null,
      duration: number(page.paper && page.paper.duration),
      deadline: kit.clock.now(),
      startedAt: record && record.started_at ? record.started_at : kit.clock.now(),
      answers: record && record.answers && typeof record.answers === 'object' ? record.answers : {},
      kept: {},
      current: 0
    };
    page.attempt.writer = recordWriter(page.attempt);
    submit(true);
  }

  function runAttempt(data) {
    page.generation += 1;
    dropOtherRecords(data.attempt_id);
    const record = keptRecord(data.attempt_id);
    const onDisk = !!record && page.kept[recordKey(data.attempt_id)] === record;
    const questions = data.questions.filter(function (q) { return q && typeof q === 'object'; });
    const timeLeft = data.time_left === undefined || data.time_left === null ? -1 : number(data.time_left);
    const attempt = page.attempt = {
      id: data.attempt_id,
      questions: questions,
      duration: number(data.duration !== undefined ? data.duration : page.paper && page.paper.duration),
      deadline: timeLeft >= 0 ? kit.clock.now() + timeLeft * 1000 : null,
      lastLeft: timeLeft,
      startedAt: record && record.started_at ? record.started_at : kit.clock.now(),
      answers: record && record.answers && typeof record.answers === 'object' ? record.answers : {},
      // The answers as the host's store holds them.
      kept: onDisk && record.answers && typeof record.answers === 'object' ? clone(record.answers) : {},
      current: record ? Math.min(Math.max(0, Math.floor(number(record.current))), Math.max(0, questions.length - 1)) : 0,
      views: [],
      submission: null
    };
    attempt.writer = recordWriter(attempt);
    page.submitting = false;
    lock();
    // A record an older version kept in the engine's storage moves to the host's store.
    if (record && !onDisk)
      saveRecord();
    if (attempt.deadline !== null && timeLeft <= 0) {
      submit(true);
      return;
    }
    showAttempt();
  }

  function clone(value) {
    return JSON.parse(JSON.stringify(value));
  }

  // Writes the attempt's record through the host's store, one write at a time. Once one is on
  // the disk, its answers are those the answer card calls answered; a copy in the engine's
  // storage (an older version's, or one kept when the store failed) is then dropped. A write
  // that fails keeps the record in the engine's storage, which is better than nothing, and
  // says so.
  function recordWriter(a) {
    const key = recordKey(a.id);
    return kit.storeWriter({
      key: key,
      onKept: function (record) {
        if (a.closed)
          return;
        a.kept = record.answers || {};
        page.kept[key] = record;
        kit.storage.remove(key);
        showSaveState(a, false);
      },
      onFailed: function (record) {
        if (a.closed)
          return;
        kit.storage.set(key, record);
        showSaveState(a, true);
      }
    });
  }

  function saveRecord() {
    const a = page.attempt;
    if (!a || !a.writer || a.closed)
      return;
    a.writer.save({attempt_id: a.id, answers: a.answers, current: a.current, started_at: a.startedAt});
  }

  function showSaveState(a, failed) {
    const was = !!a.saveFailed;
    a.saveFailed = failed;
    if (a.saveNote && failed !== was)
      a.saveNote.textContent = failed ? '答案未能保存到本机，请不要关闭应用' : '';
    if (a.refreshCard)
      a.refreshCard();
  }

  function showAttempt() {
    const a = page.attempt;
    kit.setScreen('attempt');
    kit.clear(app);
    const bar = kit.el('header', {className: 'kit-card exam-bar'});
    if (a.deadline !== null) {
      // Read by its name, which changes once a minute; the seconds shown are not read.
      a.clockNode = kit.el('span', {className: 'exam-clock'});
      a.timerNode = kit.el('p', {className: 'exam-timer', attrs: {role: 'timer', 'aria-live': 'off'}}, [
        kit.el('span', {attrs: {'aria-hidden': 'true'}}, ['剩余时间 ', a.clockNode])
      ]);
      a.timerName = '';
      bar.appendChild(a.timerNode);
    }
    a.progressNode = kit.el('h2', {className: 'exam-progress', attrs: {tabindex: '-1'}});
    bar.appendChild(a.progressNode);
    app.appendChild(bar);

    // Said when the host's store fails to keep an answer.
    a.saveNote = kit.el('p', {className: 'kit-notice exam-save-note', attrs: {role: 'alert'}});
    app.appendChild(a.saveNote);
    // A question's view is made the first time it shows: a paper of a hundred questions opens
    // on its first without laying out the others.
    a.box = kit.el('div', {className: 'exam-questions'});
    a.views = [];
    app.appendChild(a.box);

    // The way on stays at the bottom of the window, however long the question.
    a.prevButton = kit.button('上一题', function () { go(a.current - 1); });
    a.nextButton = kit.button('下一题', function () { go(a.current + 1); }, {primary: true});
    const cardButton = kit.button('答题卡', function () { openAnswerCard(); });
    a.submitButton = kit.button('交卷', function () { askToSubmit(); }, {block: true});
    app.appendChild(kit.el('div', {className: 'kit-actions-sticky exam-footer'}, [
      kit.el('div', {className: 'kit-actions-row exam-nav'}, [a.prevButton, cardButton, a.nextButton]),
      a.submitButton
    ]));

    if (!a.questions.length)
      a.progressNode.textContent = '本次考试没有题目';
    go(a.current, false);
    if (a.deadline !== null) {
      page.ticker = kit.clock.every(tick);
      tick();
    }
    kit.focus(a.questions.length ? viewAt(a.current).legend : a.progressNode, {preventScroll: true});
  }

  function viewAt(index) {
    const a = page.attempt;
    if (!a.views[index]) {
      const question = a.questions[index];
      const key = kit.questionKey(question, index);
      const view = new kit.QuestionView({
        question: question,
        number: index + 1,
        answer: a.answers[key],
        onChange: function (answer) {
          if (kit.isAnswered(question, answer))
            a.answers[key] = answer;
          else
            delete a.answers[key];
          saveRecord();
        }
      });
      view.element.hidden = true;
      a.box.appendChild(view.element);
      a.views[index] = view;
    }
    return a.views[index];
  }

  function isAnswered(index) {
    const a = page.attempt;
    const question = a.questions[index];
    return kit.isAnswered(question, a.answers[kit.questionKey(question, index)]);
  }

  // What the answer card says of a question: "kept" (answered, the answer on the disk),
  // "saving" (answered, on its way), "unsaved" (answered, the store failed) or "open".
  function answerState(index) {
    const a = page.attempt;
    const question = a.questions[index];
    const key = kit.questionKey(question, index);
    if (!kit.isAnswered(question, a.answers[key]))
      return 'open';
    if (JSON.stringify(a.answers[key]) === JSON.stringify(a.kept[key]))
      return 'kept';
    return a.saveFailed ? 'unsaved' : 'saving';
  }

  function go(index, takeFocus) {
    const a = page.attempt;
    const count = a ? a.questions.length : 0;
    if (!count || index < 0 || index >= count)
      return;
    if (a.views[a.current])
      a.views[a.current].element.hidden = true;
    a.current = index;
    const view = viewAt(index);
    view.element.hidden = false;
    a.progressNode.textContent = '第' + (index + 1) + '题/共' + count + '题';
    // The question's view goes first: the focus leaves a button only once it has a place.
    if (takeFocus !== false)
      kit.focus(view.legend, {preventScroll: true});
    kit.setAvailable(a.prevButton, index > 0, view.legend);
    kit.setAvailable(a.nextButton, index < count - 1, view.legend);
    // The primary action: 下一题, and 交卷 on the last question.
    a.nextButton.classList.toggle('kit-btn-primary', index < count - 1);
    a.submitButton.classList.toggle('kit-btn-primary', index === count - 1);
    // The question starts at its top, right under the bar.
    window.scrollTo(0, 0);
    if (Object.keys(a.answers).length)
      saveRecord();
  }

  function unansweredCount() {
    const a = page.attempt;
    return a.questions.filter(function (question, index) { return !isAnswered(index); }).length;
  }

  const STATE_TEXT = {kept: '已答', saving: '已答，正在保存', unsaved: '已答，未保存', open: '未答'};

  function openAnswerCard() {
    const a = page.attempt;
    const grid = kit.el('div', {className: 'exam-card-grid'});
    const summary = kit.el('p', {className: 'exam-card-summary'});
    let dialog = null;
    let currentButton = null;
    const buttons = a.questions.map(function (question, index) {
      const button = kit.button(String(index + 1), function () {
        dialog.close(true);
        go(index);
      });
      if (index === a.current) {
        button.setAttribute('aria-current', 'step');
        currentButton = button;
      }
      grid.appendChild(button);
      return button;
    });
    // Said again as answers reach the disk while the card is open.
    function refresh() {
      const counts = {kept: 0, saving: 0, unsaved: 0, open: 0};
      buttons.forEach(function (button, index) {
        const state = answerState(index);
        counts[state] += 1;
        const current = index === a.current;
        button.setAttribute('aria-label', '第' + (index + 1) + '题，' + STATE_TEXT[state] + (current ? '，当前题' : ''));
        button.className = 'kit-btn is-' + state + (state === 'kept' ? ' is-answered' : '') + (current ? ' is-current' : '');
      });
      let text = '已答' + counts.kept + '题，未答' + counts.open + '题';
      if (counts.saving + counts.unsaved > 0)
        text += '，' + (counts.unsaved ? '未保存' : '正在保存') + (counts.saving + counts.unsaved) + '题';
      summary.textContent = text + '。当前第' + (a.current + 1) + '题';
    }
    refresh();
    a.refreshCard = refresh;
    const body = kit.el('div', {}, [summary, grid]);
    dialog = kit.dialog({title: '答题卡', body: body, actions: [{text: '关闭', cancel: true}], initialFocus: currentButton,
                         onClose: function () { a.refreshCard = null; }});
  }

  function askToSubmit() {
    kit.confirmUnanswered(unansweredCount(), '交卷', function () { submit(false); });
  }

  function tick() {
    const a = page.attempt;
    if (!a || a.deadline === null || page.submitting)
      return;
    const left = Math.ceil((a.deadline - kit.clock.now()) / 1000);
    if (a.clockNode) {
      a.clockNode.textContent = kit.formatDuration(left);
      a.timerNode.classList.toggle('is-short', left <= 60);
      const name = timerName(left);
      if (name !== a.timerName) {
        a.timerName = name;
        a.timerNode.setAttribute('aria-label', name);
      }
    }
    // Only the last warning passed is said, also when the clock jumped over several: as an
    // alert, which a screen reader speaks at once.
    const passed = WARNINGS.filter(function (mark) { return a.lastLeft > mark && left <= mark && left > 0; });
    if (passed.length)
      kit.alert('考试剩余时间' + Math.round(passed[passed.length - 1] / 60) + '分钟');
    a.lastLeft = left;
    if (left <= 0)
      submit(true);
  }

  // The timer's name: the time left in whole minutes ("剩余时间 1小时29分"), so that it
  // changes once a minute.
  function timerName(left) {
    if (left < 60)
      return '剩余时间 不到1分钟';
    const minutes = Math.floor(left / 60);
    const hours = Math.floor(minutes / 60);
    const rest = minutes % 60;
    return '剩余时间 ' + (hours > 0 ? hours + '小时' : '') + (hours > 0 && rest === 0 ? '' : rest + '分');
  }

  function timeSpent(a) {
    if (a.duration > 0 && a.deadline !== null) {
      const left = Math.max(0, Math.ceil((a.deadline - kit.clock.now()) / 1000));
      return Math.min(a.duration, Math.max(0, a.duration - left));
    }
    return Math.max(0, Math.round((kit.clock.now() - number(a.startedAt)) / 1000));
  }

  function submit(timeUp) {
    const a = page.attempt;
    if (!a || page.submitting)
      return;
    page.submitting = true;
    if (page.ticker) {
      page.ticker.stop();
      page.ticker = null;
    }
    kit.closeDialogs();
    const answers = {};
    Object.keys(a.answers).forEach(function (key) { answers[key] = a.answers[key]; });
    const param = examParam();
    param.attempt_id = a.id;
    param.answers = answers;
    param.time_spend = timeSpent(a);
    a.submission = param;
    saveRecord();
    if (timeUp)
      kit.alert('考试时间到，正在自动交卷');
    kit.setScreen('submitting');
    kit.showLoading(app, timeUp ? '时间到，正在交卷…' : '正在交卷…');
    sendSubmission(null, null);
  }

  function sendSubmission(button, notice) {
    const a = page.attempt;
    kit.request({
      method: 'post', path: routes().submit, param: a.submission, button: button,
      success: function (result) {
        if (!result || typeof result !== 'object' || Array.isArray(result)) {
          showSubmitFailed({message: '交卷失败，请重新提交'});
          return;
        }
        forgetAttempt(a);
        showResult(result, a);
        if (result.passed === true)
          kit.call('notifyCourseListRefresh', result);
      },
      failure: function (answer) {
        if (number(answer && answer.appcall_status) === ATTEMPT_CLOSED) {
          closeRefusedAttempt(a, answer);
          return;
        }
        if (notice)
          notice.textContent = kit.failureText(answer, '交卷失败，请稍后重试');
        else
          showSubmitFailed(answer);
      }
    });
  }

  // An attempt the server ended, handed in or refused: nothing of it is kept any longer, and the
  // back button is the learner's again.
  function forgetAttempt(a) {
    a.closed = true;
    a.writer.clear();
    kit.storage.remove(recordKey(a.id));
    delete page.kept[recordKey(a.id)];
    page.attempt = null;
    page.submitting = false;
    unlock();
  }

  // The server closed the attempt (its time ran out before the hand-in reached it): sending it
  // again would be refused again, so what was kept of it goes, and the exam's facts show anew.
  function closeRefusedAttempt(a, answer) {
    forgetAttempt(a);
    kit.setScreen('submit-refused');
    kit.clear(app);
    const title = heading(1, '交卷失败', 'exam-title');
    app.appendChild(kit.el('section', {className: 'kit-card'}, [
      title,
      kit.el('p', {className: 'kit-notice', plain: kit.failureText(answer, '考试时间已过，不能再交卷'), attrs: {role: 'alert'}}),
      kit.el('p', {className: 'kit-muted', text: '本次考试已结束，答案没有计分。'})
    ]));
    app.appendChild(kit.el('div', {className: 'kit-actions'}, [
      kit.button('返回考试信息', function () { loadPaper(); }, {primary: true, block: true})
    ]));
    kit.focus(title);
  }

  function showSubmitFailed(answer) {
    kit.setScreen('submit-failed');
    kit.clear(app);
    const title = heading(1, '交卷失败', 'exam-title');
    const notice = kit.el('p', {className: 'kit-notice', plain: kit.failureText(answer, '交卷失败，请稍后重试'), attrs: {role: 'alert'}});
    app.appendChild(kit.el('section', {className: 'kit-card'}, [
      title,
      notice,
      kit.el('p', {className: 'kit-muted', text: '你的答案已保存在本机，可以重新提交。'})
    ]));
    app.appendChild(kit.el('div', {className: 'kit-actions'}, [
      kit.button('重新提交', function (button) {
        notice.textContent = '';
        sendSubmission(button, notice);
      }, {primary: true, block: true})
    ]));
    kit.focus(title);
  }

  function canRetake(result) {
    return number(result.total_count) <= 0 || number(result.rest_count) > 0;
  }

  function pointsText(value) {
    return value !== undefined ? points(value) + '分' : '';
  }

  // The card of a scored sheet: its title, the score and the verdict the server gave, facts.
  function scoreCard(titleText, subtitle, scored, factsLabel, facts) {
    const passed = scored.passed === true;
    const title = heading(1, titleText, 'exam-title');
    const card = kit.el('section', {className: 'kit-card'}, [
      title,
      subtitle === null ? null : kit.el('p', {className: 'kit-muted', plain: subtitle}),
      kit.el('p', {className: 'exam-score'}, [
        kit.el('span', {className: 'kit-visually-hidden', text: '得分'}),
        kit.el('span', {className: 'exam-score-value' + (passed ? '' : ' is-failed'), text: points(scored.score) + '分'})
      ]),
      kit.el('p', {className: 'exam-verdict ' + (passed ? 'is-passed' : 'is-failed'), text: passed ? '考试通过' : '未通过'}),
      kit.facts([['总分', pointsText(scored.total_score)], ['及格分', pointsText(scored.pass_score)]].concat(facts), factsLabel)
    ]);
    app.appendChild(card);
    return title;
  }

  function showResult(result, attempt) {
    kit.setScreen('result');
    kit.clear(app);
    const passed = result.passed === true;
    const title = scoreCard('考试结果', null, result, '考试成绩', [
      ['最高分', pointsText(result.best_score)],
      ['剩余次数', number(result.total_count) > 0 ? '还剩' + Math.max(0, number(result.rest_count)) + '次' : '不限次数']
    ]);
    const notice = kit.el('p', {className: 'kit-notice', attrs: {role: 'alert', tabindex: '-1'}});
    const actions = kit.el('div', {className: 'kit-actions'});
    // A retake the server refused: the attempts left are those of the paper asked again.
    page.showFacts = function (paper) {
      if (number(paper.total_count) <= 0)
        return;
      Array.prototype.forEach.call(app.querySelectorAll('.kit-facts > div'), function (row) {
        if (row.querySelector('dt').textContent === '剩余次数')
          row.querySelector('dd').textContent = '还剩' + Math.max(0, number(paper.rest_count)) + '次';
      });
    };
    if (canRetake(result))
      actions.appendChild(kit.button('再考一次', function (button) { beginAttempt(button, notice); }, {primary: true, block: true}));
    // A course passed is worth an evaluation.
    if (page.mode === 'course' && passed)
      actions.appendChild(kit.button('评价课程', function () { kit.call('gotoCourseEvaluate'); }, {block: true}));
    actions.appendChild(kit.button('完成', leave, {block: true}));
    actions.appendChild(notice);
    app.appendChild(actions);
    appendResults(Array.isArray(result.results) ? result.results : [], attempt.questions);
    kit.announce('交卷成功，得分' + points(result.score) + '分，' + (passed ? '考试通过' : '未通过'));
    kit.focus(title);
  }

  // The questions with their verdicts, right answers and analyses, read only.
  function appendResults(results, questions) {
    const byId = kit.resultsById(results);
    const list = questions || results.filter(function (row) { return row && typeof row === 'object'; }).map(questionFromResult);
    if (!list.length)
      return;
    app.appendChild(kit.el('h2', {className: 'exam-section-title', text: '答题详情'}));
    list.forEach(function (question, index) {
      const row = byId[kit.questionKey(question, index)] || {};
      const view = new kit.QuestionView({question: question, number: index + 1, readOnly: true});
      view.showResult({right: row.right, answer: row.answer !== undefined ? row.answer : question.answer,
                       analysis: row.analysis !== undefined ? row.analysis : question.analysis,
                       my_answer: row.my_answer !== undefined ? row.my_answer : question.my_answer, gained: row.gained});
      app.appendChild(view.element);
    });
  }

  // A question known only by its result (its paper could not be loaded): the kind is read
  // from the right answer's shape.
  function questionFromResult(row) {
    const answer = row.answer;
    let kind = 5;
    if (Array.isArray(answer))
      kind = 4;
    else if (/^[A-Z]$/.test(kit.text(answer)))
      kind = 1;
    else if (/^[A-Z]{2,}$/.test(kit.text(answer)))
      kind = 2;
    return {exercise_id: row.exercise_id, exercise_type: kind, content: ''};
  }

  // ---------------------------------------------------------------------------------------
  // The answer sheet of the last submission.

  function loadSheet() {
    const generation = ++page.generation;
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'get', path: 'examtask/sheet/get', param: {examtask_id: page.start.examtask_id},
      current: function () { return generation === page.generation; },
      success: function (sheet, delivery) {
        if (!sheet || typeof sheet !== 'object' || Array.isArray(sheet)) {
          showError('暂无答卷', loadSheet);
          return;
        }
        showSheet(sheet, delivery === 1);
      },
      failure: function (answer) {
        showError(kit.failureText(answer, '暂无答卷'), loadSheet);
      }
    });
  }

  function spentText(seconds) {
    seconds = Math.max(0, Math.round(number(seconds)));
    const minutes = Math.floor(seconds / 60);
    return (minutes > 0 ? minutes + '分' : '') + (seconds % 60) + '秒';
  }

  function showSheet(sheet, takeFocus) {
    kit.setScreen('review');
    kit.clear(app);
    const title = scoreCard('答卷回顾', kit.text(sheet.exam_name), sheet, '答卷信息', [
      ['交卷时间', kit.text(sheet.submitted_at)],
      ['用时', sheet.time_spend !== undefined ? spentText(sheet.time_spend) : '']
    ]);
    const questions = Array.isArray(sheet.questions) ? sheet.questions.filter(function (q) { return q && typeof q === 'object'; }) : [];
    appendResults(questions.map(function (q, index) {
      return {exercise_id: kit.questionKey(q, index), right: q.right, answer: q.answer, analysis: q.analysis, my_answer: q.my_answer, gained: q.gained};
    }), questions);
    if (takeFocus)
      kit.focus(title);
  }

  // ---------------------------------------------------------------------------------------
  // A practice: the questions come with their answers and are scored here.

  function startPractice() {
    const data = page.start;
    if (Array.isArray(data.exercise_data))
      showPractice(data.exercise_data);
    else if (kit.text(data.node_id) !== '')
      loadNode();
    else
      showPractice([]);
  }

  function loadNode() {
    const generation = ++page.generation;
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'get', path: 'chapter/node/getNodeResource', param: {node_id: page.start.node_id},
      current: function () { return generation === page.generation; },
      success: function (node) {
        // Taken once: a fresher copy must not wipe answers the learner has begun.
        page.generation += 1;
        const groups = node && Array.isArray(node.exercise_data) ? node.exercise_data : [];
        const first = groups[0] && typeof groups[0] === 'object' ? groups[0] : {};
        showPractice(Array.isArray(first.exercise_list) ? first.exercise_list : []);
      },
      failure: function (answer) {
        showError(kit.failureText(answer), loadNode);
      }
    });
  }

  function showPractice(list) {
    const questions = list.filter(function (q) { return q && typeof q === 'object'; });
    kit.clear(app);
    if (!questions.length) {
      kit.showNoQuestions(app);
      return;
    }
    kit.setScreen('practice');
    const title = heading(1, '练习', 'exam-title');
    app.appendChild(kit.el('section', {className: 'kit-card'}, [title, kit.el('p', {className: 'kit-muted', text: '共' + questions.length + '题'})]));
    const summary = kit.el('section', {className: 'kit-card', hidden: true});
    app.appendChild(summary);
    const images = page.start.images && typeof page.start.images === 'object' ? page.start.images : null;
    const views = questions.map(function (question, index) {
      const view = new kit.QuestionView({question: question, number: index + 1, images: images});
      app.appendChild(view.element);
      return view;
    });
    const actions = kit.el('div', {className: 'kit-actions kit-actions-sticky'});
    const submitButton = kit.button('提交', function () {
      kit.confirmUnanswered(kit.unansweredIn(views), '提交', grade);
    }, {primary: true, block: true});
    actions.appendChild(submitButton);
    app.appendChild(actions);

    let graded = false;
    function grade() {
      if (graded)
        return;
      graded = true;
      let right = 0;
      views.forEach(function (view) {
        const q = view.question;
        const verdict = kit.scoreAnswer(q, view.answer(), q.answer);
        if (verdict === true)
          right += 1;
        view.setReadOnly(true);
        view.showResult({right: verdict, answer: q.answer, analysis: q.analysis});
      });
      kit.setScreen('practice-result');
      const text = '答对' + right + '题，共' + views.length + '题';
      const summaryTitle = heading(2, '练习结果');
      kit.clear(summary);
      kit.append(summary, [summaryTitle, kit.el('p', {text: text})]);
      summary.hidden = false;
      kit.clear(actions);
      actions.appendChild(kit.button('重新练习', function () {
        showPractice(questions);
        kit.focus(app.querySelector('.kit-question-stem'));
      }, {primary: true, block: true}));
      actions.appendChild(kit.button('完成', function () { kit.call('quit'); }, {block: true}));
      kit.call('readCourseWare');
      kit.announce(text);
      kit.focus(summaryTitle);
    }
  }
})();
