// One announcement, fetched by the number its host hands over ({"announcement_id"}). The host
// sends the request to the account service and never answers it from its cache; the service
// counts the fetch as a reading. Attachments open in the app: "attachmentPreview" with
// {url, type, text}, 1 a picture, 2 a document, 3 and 4 a video. A document the service has
// not transcoded yet comes with a blank address, and the host says so.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const app = document.getElementById('app');

  const MISSING = '公告不存在';
  // What each kind of attachment is called next to its name.
  const KINDS = {1: '图片', 2: 'PDF', 3: '视频', 4: '视频'};

  const state = {id: null, generation: 0, shown: null};
  window.noticePage = state;

  kit.onInit(function (data) {
    const id = data.announcement_id;
    state.id = (typeof id === 'number' || (typeof id === 'string' && id.trim() !== '')) && Number(id) > 0 ? id : null;
    load();
  });

  function load() {
    const generation = ++state.generation;
    if (state.id === null) {
      showMissing(MISSING);
      return;
    }
    kit.setScreen('loading');
    kit.showLoading(app);
    kit.request({
      method: 'get', path: 'notice/detail', param: {announcement_id: state.id},
      current: function () { return generation === state.generation; },
      success: function (answer) {
        if (!answer || typeof answer !== 'object' || Array.isArray(answer)) {
          showMissing(MISSING);
          return;
        }
        show(answer);
      },
      failure: function (failure) {
        // Gone, whether the service says so with its own code or only with its status: loading
        // again would not bring it back.
        if (kit.number(failure.appcall_status) === 404 || kit.number(failure.http_status) === 404) {
          showMissing(kit.failureText(failure, MISSING));
          return;
        }
        kit.setScreen('error');
        kit.showError(app, kit.failureText(failure), load);
      }
    });
  }

  // No such announcement (taken back, or never there): said, with nothing to try again.
  function showMissing(text) {
    kit.setScreen('missing');
    kit.showEmpty(app, text).setAttribute('role', 'alert');
  }

  function attachmentsOf(answer) {
    const list = Array.isArray(answer.attachments) ? answer.attachments : [];
    return list.filter(function (item) { return item && typeof item === 'object'; });
  }

  function show(notice) {
    state.shown = notice;
    kit.setScreen('notice');
    kit.clear(app);
    const title = kit.el('h1', {className: 'notice-title', plain: notice.title});
    const meta = kit.el('p', {className: 'notice-meta'}, [
      kit.text(notice.sender) ? kit.el('span', {plain: notice.sender}) : null,
      kit.text(notice.send_time) ? kit.el('span', {plain: notice.send_time}) : null
    ]);
    const body = kit.el('div', {className: 'notice-body'});
    window.NoticeBody.render(body, notice.content);
    const article = kit.el('article', {className: 'kit-card', attrs: {'aria-labelledby': 'notice-title'}}, [title, meta, body]);
    title.id = 'notice-title';
    app.appendChild(article);

    const attachments = attachmentsOf(notice);
    if (attachments.length) {
      const rows = kit.el('ul', {className: 'kit-list'});
      attachments.forEach(function (item) { rows.appendChild(kit.el('li', {}, [attachmentButton(item)])); });
      app.appendChild(kit.el('section', {className: 'kit-card notice-attachments', attrs: {'aria-labelledby': 'notice-attachments'}}, [
        kit.el('h2', {id: 'notice-attachments', text: '附件'}),
        rows
      ]));
    }
  }

  // A row the app opens: its name, then its kind.
  function attachmentButton(item) {
    const type = Math.trunc(kit.number(item.type));
    const name = kit.text(item.text);
    const kind = KINDS[type] || '';
    const button = kit.el('button', {className: 'notice-attachment', attrs: {type: 'button'}}, [
      kit.el('span', {className: 'notice-attachment-name', text: name || '附件'}),
      kind ? kit.el('span', {className: 'notice-attachment-kind', text: '（' + kind + '）'}) : null
    ]);
    button.addEventListener('click', function () {
      kit.call('attachmentPreview', {url: kit.text(item.url), type: type, text: name});
    });
    return button;
  }
})();
