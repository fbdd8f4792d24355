// The kit's question view: one question record shown as form controls a keyboard and a screen
// reader reach (a fieldset named by its legend; radio buttons, check boxes, text fields),
// with its pictures, the learner's answer, and after scoring the verdict, the right answer
// and the analysis. Needs kit.js first.
//
// A question record: {exercise_id, exercise_type (1 single choice, 2 multiple choice,
// 3 judgement, 4 completion, 5 short answer), content, imgs, options [{content, imgs}],
// blank_count, score, answer, analysis}. Answers: a letter ("A"), letters in order ("ACD"),
// a list of texts one per blank, or a text.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  if (!kit || kit.QuestionView)
    return;

  const KIND_NAMES = {1: '单选题', 2: '多选题', 3: '判断题', 4: '填空题', 5: '简答题'};
  const LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const MAX_BLANKS = 30;

  kit.questionKind = function (question) {
    const type = Number(question && question.exercise_type);
    if (type >= 1 && type <= 5 && Math.floor(type) === type)
      return type;
    return question && Array.isArray(question.options) && question.options.length ? 1 : 5;
  };

  kit.questionKindName = function (kind) {
    return KIND_NAMES[kind] || KIND_NAMES[5];
  };

  // The choices, lettered A, B, C… by their order; a judgement without options is 正确 / 错误.
  kit.questionOptions = function (question) {
    const kind = kit.questionKind(question);
    if (kind === 4 || kind === 5)
      return [];
    let options = Array.isArray(question.options) ? question.options : [];
    if (kind === 3 && !options.length)
      options = [{content: '正确'}, {content: '错误'}];
    return options.slice(0, LETTERS.length).map(function (option, index) {
      const isObject = option && typeof option === 'object';
      return {letter: LETTERS[index], content: isObject ? option.content : option, imgs: isObject ? option.imgs : null};
    });
  };

  kit.blankCount = function (question) {
    const count = Math.floor(Number(question && question.blank_count));
    return count >= 1 ? Math.min(count, MAX_BLANKS) : 1;
  };

  function judgementLetter(value) {
    if (value === true || value === 1)
      return 'A';
    if (value === false || value === 0)
      return 'B';
    const text = kit.text(value).trim();
    if (text === '正确' || text === '对')
      return 'A';
    if (text === '错误' || text === '错')
      return 'B';
    return text.toUpperCase().charAt(0);
  }

  // An answer in its plain form for the kind: a letter, letters in order, a list of texts,
  // or a text; '' or [] when there is none.
  kit.normaliseAnswer = function (question, value) {
    const kind = kit.questionKind(question);
    if (kind === 1)
      return kit.text(value).trim().toUpperCase().charAt(0);
    if (kind === 3)
      return judgementLetter(value);
    if (kind === 2) {
      const letters = (Array.isArray(value) ? value.map(kit.text).join('') : kit.text(value)).toUpperCase();
      return LETTERS.split('').filter(function (letter) { return letters.indexOf(letter) >= 0; }).join('');
    }
    if (kind === 4) {
      if (Array.isArray(value))
        return value.map(function (blank) { return kit.text(blank); });
      const text = kit.text(value);
      return text === '' ? [] : [text];
    }
    return kit.text(value);
  };

  // The key a question's answer is kept and sent under: its id, else its place in the list.
  kit.questionKey = function (question, index) {
    const id = question && question.exercise_id;
    return id === undefined || id === null || id === '' ? String(index) : kit.text(id);
  };

  // A server's marking rows by the key of their question (see questionKey).
  kit.resultsById = function (results) {
    const byId = {};
    (Array.isArray(results) ? results : []).forEach(function (row) {
      if (row && typeof row === 'object')
        byId[kit.text(row.exercise_id)] = row;
    });
    return byId;
  };

  // A practice with no question says so, and "完成" lets the learner go.
  kit.showNoQuestions = function (container) {
    kit.setScreen('empty');
    const state = kit.showEmpty(container, '暂无练习题');
    state.appendChild(kit.button('完成', function () { kit.call('quit'); }, {primary: true}));
    return state;
  };

  // How many of the question views have no answer.
  kit.unansweredIn = function (views) {
    return views.filter(function (view) { return !view.isAnswered(); }).length;
  };

  kit.isAnswered = function (question, value) {
    const answer = kit.normaliseAnswer(question, value);
    if (Array.isArray(answer))
      return answer.some(function (blank) { return blank.trim() !== ''; });
    return answer.trim() !== '';
  };

  // Whether the learner's answer matches the right one; null for a short answer, which only
  // a person (or the server) marks. A completion blank may list alternatives as "a|b"; blanks
  // are compared trimmed and ignoring case.
  kit.scoreAnswer = function (question, mine, right) {
    const kind = kit.questionKind(question);
    if (kind === 5)
      return null;
    const expected = kit.normaliseAnswer(question, right);
    const given = kit.normaliseAnswer(question, mine);
    if (kind !== 4)
      return expected !== '' && given === expected;
    if (!expected.length)
      return false;
    return expected.every(function (blank, index) {
      const typed = kit.text(given[index]).trim().toLowerCase();
      return blank.split('|').some(function (alternative) {
        return alternative.trim().toLowerCase() === typed;
      }) && typed !== '';
    });
  };

  // An answer as the learner reads it.
  kit.answerText = function (question, value) {
    const kind = kit.questionKind(question);
    const answer = kit.normaliseAnswer(question, value);
    if (kind === 4) {
      if (!answer.length || !answer.some(function (blank) { return blank.trim() !== ''; }))
        return '';
      return answer.map(function (blank) { return blank.split('|').join(' / '); }).join('；');
    }
    if (kind === 3 && answer !== '') {
      const option = kit.questionOptions(question)[LETTERS.indexOf(answer)];
      return option ? answer + '. ' + kit.text(option.content) : answer;
    }
    return answer;
  };

  // A picture's address: the local copy the host named for the remote address (as a file
  // URL), else the remote address itself. The address comes from the server's text, so it is
  // shown only from the web: a local file only ever through the host's own map.
  kit.pictureUrl = function (url, images) {
    url = kit.text(url).trim();
    if (!url)
      return '';
    const local = images && typeof images === 'object' && Object.prototype.hasOwnProperty.call(images, url)
      ? kit.text(images[url]).trim() : '';
    if (local) {
      if (/^file:/i.test(local))
        return local;
      if (local.charAt(0) === '/')
        return 'file://' + local.split('/').map(encodeURIComponent).join('/');
    }
    return /^https?:/i.test(url) ? url : '';
  };

  // The pictures of a record's "imgs", or null when there are none to show.
  kit.pictures = function (imgs, images, altPrefix) {
    if (!Array.isArray(imgs))
      return null;
    const box = kit.el('div', {className: 'kit-pictures'});
    imgs.forEach(function (img) {
      const src = img && typeof img === 'object' ? kit.pictureUrl(img.file_url, images) : '';
      if (!src)
        return;
      const name = altPrefix + (box.childNodes.length + 1);
      const picture = kit.el('img', {className: 'kit-picture', attrs: {alt: name}});
      // A picture that cannot be had says so in its place, read and seen alike.
      picture.addEventListener('error', function () {
        picture.replaceWith(kit.el('span', {className: 'kit-muted', text: name + '：图片无法显示'}));
      });
      picture.src = src;
      box.appendChild(picture);
    });
    return box.childNodes.length ? box : null;
  };

  let viewCount = 0;

  // options: {question, number (shown as 第N题), images (remote url → local path), answer,
  //   readOnly, onChange(answer, view)}
  function QuestionView(options) {
    this.question = options.question && typeof options.question === 'object' ? options.question : {};
    this.kind = kit.questionKind(this.question);
    this.number = options.number;
    this.images = options.images || null;
    this.onChange = options.onChange || null;
    this.uid = 'kq' + (++viewCount);
    this.readOnly = false;
    this.inputs = [];
    this.optionRows = [];
    this.build();
    if (options.answer !== undefined && options.answer !== null)
      this.setAnswer(options.answer);
    if (options.readOnly)
      this.setReadOnly(true);
  }

  QuestionView.prototype.build = function () {
    const q = this.question;
    const self = this;
    const kind = this.kind;
    const element = kit.el('fieldset', {className: 'kit-question', attrs: {'data-kind': kind, 'data-number': this.number}});
    if (q.exercise_id !== undefined && q.exercise_id !== null)
      element.dataset.exerciseId = kit.text(q.exercise_id);
    let meta = (this.number ? '第' + this.number + '题 ' : '') + kit.questionKindName(kind);
    if (typeof q.score === 'number' && q.score > 0)
      meta += '（' + q.score + '分）';
    this.legend = kit.el('legend', {className: 'kit-question-stem', id: this.uid + '-stem', attrs: {tabindex: '-1'}}, [
      kit.el('span', {className: 'kit-question-meta', text: meta}),
      kit.el('span', {className: 'kit-question-content', plain: q.content})
    ]);
    // The legend takes the focus to be read whole (see focus below): it is named by what it
    // says, or a reader meets a nameless label there.
    this.legend.setAttribute('aria-label', Array.from(this.legend.children).map(function (part) {
      return part.textContent.replace(/\s+/g, ' ').trim();
    }).join(' '));
    element.appendChild(this.legend);
    const pictures = kit.pictures(q.imgs, this.images, '题目图片');
    if (pictures)
      element.appendChild(pictures);

    if (kind === 1 || kind === 2 || kind === 3) {
      const box = kit.el('div', {className: 'kit-options'});
      kit.questionOptions(q).forEach(function (option, index) {
        const id = self.uid + '-o' + index;
        const input = kit.el('input', {id: id, attrs: {type: kind === 2 ? 'checkbox' : 'radio', name: self.uid, value: option.letter}});
        input.addEventListener('change', function () { self.changed(); });
        const label = kit.el('label', {attrs: {for: id}}, [
          kit.el('span', {plain: option.letter + '. ' + kit.text(option.content)})
        ]);
        const optionPictures = kit.pictures(option.imgs, self.images, '选项' + option.letter + '图片');
        if (optionPictures)
          label.appendChild(optionPictures);
        const row = kit.el('div', {className: 'kit-option'}, [input, label]);
        row.dataset.letter = option.letter;
        box.appendChild(row);
        self.inputs.push(input);
        self.optionRows.push(row);
      });
      element.appendChild(box);
    } else if (kind === 4) {
      const box = kit.el('div', {className: 'kit-blanks'});
      for (let i = 0; i < kit.blankCount(q); ++i) {
        const id = this.uid + '-b' + i;
        const input = kit.el('input', {id: id, className: 'kit-input', attrs: {type: 'text', autocomplete: 'off'}});
        input.addEventListener('input', function () { self.changed(); });
        box.appendChild(kit.el('div', {className: 'kit-blank'}, [
          kit.el('label', {text: '第' + (i + 1) + '空', attrs: {for: id}}), input
        ]));
        this.inputs.push(input);
      }
      element.appendChild(box);
    } else {
      const id = this.uid + '-t';
      const area = kit.el('textarea', {id: id, className: 'kit-textarea', attrs: {rows: 4}});
      area.addEventListener('input', function () { self.changed(); });
      element.appendChild(kit.el('label', {className: 'kit-field-label', text: '作答', attrs: {for: id}}));
      element.appendChild(area);
      this.inputs.push(area);
    }
    this.resultNode = kit.el('div', {className: 'kit-question-result', id: this.uid + '-result', hidden: true, attrs: {tabindex: '-1'}});
    element.appendChild(this.resultNode);
    this.element = element;
  };

  QuestionView.prototype.changed = function () {
    this.markChosen();
    if (this.onChange)
      this.onChange(this.answer(), this);
  };

  QuestionView.prototype.markChosen = function () {
    this.optionRows.forEach(function (row) {
      row.classList.toggle('is-chosen', row.querySelector('input').checked);
    });
  };

  // The learner's answer as entered.
  QuestionView.prototype.answer = function () {
    if (this.kind === 1 || this.kind === 3) {
      const checked = this.inputs.filter(function (input) { return input.checked; })[0];
      return checked ? checked.value : '';
    }
    if (this.kind === 2)
      return this.inputs.filter(function (input) { return input.checked; }).map(function (input) { return input.value; }).join('');
    if (this.kind === 4)
      return this.inputs.map(function (input) { return input.value.trim(); });
    return this.inputs[0].value.trim();
  };

  QuestionView.prototype.isAnswered = function () {
    return kit.isAnswered(this.question, this.answer());
  };

  QuestionView.prototype.setAnswer = function (value) {
    const answer = kit.normaliseAnswer(this.question, value);
    if (this.kind === 4) {
      this.inputs.forEach(function (input, index) { input.value = kit.text(answer[index]); });
    } else if (this.kind === 5) {
      this.inputs[0].value = answer;
    } else {
      this.inputs.forEach(function (input) { input.checked = answer.indexOf(input.value) >= 0 && answer !== ''; });
      this.markChosen();
    }
  };

  QuestionView.prototype.setReadOnly = function (readOnly) {
    this.readOnly = !!readOnly;
    const self = this;
    this.inputs.forEach(function (input) {
      if (input.type === 'radio' || input.type === 'checkbox')
        input.disabled = self.readOnly;
      else
        input.readOnly = self.readOnly;
    });
    this.element.classList.toggle('is-read-only', this.readOnly);
  };

  // result: {right (true, false, or null: not marked), answer (the right one), analysis,
  //   my_answer (else the answer entered), gained (points)}
  QuestionView.prototype.showResult = function (result) {
    result = result || {};
    const q = this.question;
    if (result.my_answer !== undefined && result.my_answer !== null)
      this.setAnswer(result.my_answer);
    const mine = this.answer();
    const right = kit.normaliseAnswer(q, result.answer);
    this.clearMarks();
    if (this.kind === 1 || this.kind === 2 || this.kind === 3) {
      const chosen = kit.normaliseAnswer(q, mine);
      this.optionRows.forEach(function (row) {
        const letter = row.dataset.letter;
        const isRight = right !== '' && right.indexOf(letter) >= 0;
        const isChosen = chosen !== '' && chosen.indexOf(letter) >= 0;
        if (!isRight && !isChosen)
          return;
        row.classList.add(isRight ? 'is-right' : 'is-wrong');
        row.classList.toggle('is-mine', isChosen);
        const label = row.querySelector('label');
        // The badges are read as part of the option's name: a hidden comma keeps each apart
        // from the option's own text. The learner's own choice has a badge of its own, right
        // or not, besides the ticked control.
        const badges = [];
        if (isRight)
          badges.push(['is-right-badge', '正确答案']);
        if (isChosen)
          badges.push(['is-mine-badge', '你的选择']);
        let before = label.childNodes[1] || null;
        badges.forEach(function (badge) {
          const node = kit.el('span', {className: 'kit-option-badge ' + badge[0]}, [
            kit.el('span', {className: 'kit-visually-hidden', text: '，'}), badge[1]]);
          label.insertBefore(node, before);
          before = node.nextSibling;
        });
      });
    }
    const box = kit.clear(this.resultNode);
    if (result.right === true || result.right === false) {
      box.appendChild(kit.el('p', {className: 'kit-verdict ' + (result.right ? 'is-right' : 'is-wrong'),
                                   text: result.right ? '回答正确' : '回答错误'}));
    }
    const rightText = kit.answerText(q, result.answer);
    if (rightText !== '')
      box.appendChild(line(this.kind === 5 ? '参考答案：' : '正确答案：', rightText));
    const mineText = kit.answerText(q, mine);
    box.appendChild(line('你的答案：', mineText === '' ? '未作答' : mineText));
    if (typeof result.gained === 'number')
      box.appendChild(line('得分：', result.gained + '分'));
    if (kit.text(result.analysis).trim() !== '')
      box.appendChild(line('解析：', result.analysis));
    // The exercise puts the focus on the result to have it read: named by what it says.
    box.setAttribute('role', 'group');
    box.setAttribute('aria-label', Array.from(box.children).map(function (line) {
      return line.textContent.replace(/\s+/g, ' ').trim();
    }).join(' '));
    box.hidden = false;
    this.element.classList.add('has-result');
  };

  QuestionView.prototype.clearMarks = function () {
    this.optionRows.forEach(function (row) {
      row.classList.remove('is-right', 'is-wrong', 'is-mine');
      Array.prototype.forEach.call(row.querySelectorAll('.kit-option-badge'), function (badge) { badge.remove(); });
    });
  };

  QuestionView.prototype.hideResult = function () {
    this.clearMarks();
    kit.clear(this.resultNode).hidden = true;
    this.element.classList.remove('has-result');
  };

  // Focus on the question's legend, which a screen reader reads whole.
  QuestionView.prototype.focus = function () {
    kit.focus(this.legend);
  };

  function line(label, value) {
    return kit.el('p', {}, [kit.el('span', {className: 'kit-result-label', text: label}), kit.el('span', {plain: value})]);
  }

  kit.QuestionView = QuestionView;
})();
